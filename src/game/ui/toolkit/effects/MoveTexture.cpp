/*
 * Copies the configured speed into the model's material once, on creation; a later change of
 * moveSpeed would not reach it.
 */
#include "game/ui/toolkit/effects/MoveTexture.h"

#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(MoveTexture);

void MoveTexture::Describe(Fields& fields) {
    fields.Add("moveSpeed", moveSpeed);
}

void MoveTexture::Create() {
    const Ref<Model> model = object->Get<Model>();
    model->material.scroll = moveSpeed;
}

}  // namespace vantorel
