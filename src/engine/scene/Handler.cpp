/*
 * Binds "#Object.Name" to the first component of that object that declares the handler, and stores
 * the name instead of the function. Call therefore describes the target afresh and looks the name
 * up each time.
 */
#include "engine/scene/Handler.h"

namespace vantorel {

void Handler::Call() const {
    if (target) {
        // Kept in a local because FindHandler returns a pointer into it, which must stay valid
        // during the call.
        const Fields fields = Fields::Of(*target);
        (*fields.FindHandler(name))();
    }
}

void ReadField(Handler& value, const FieldSource& source) {
    value = {};
    if (source.text.empty()) {
        return;
    }
    // The last dot splits the text, so "#Door.Left.Open" means the handler "Open" on "#Door.Left".
    const std::size_t dot = source.text.rfind('.');
    if (dot == source.text.npos) {
        source.Fail("expected a handler such as \"#Door.Open\"");
    }
    FieldSource objectSource = source;
    objectSource.text = source.text.substr(0, dot);
    value.name = source.text.substr(dot + 1);
    for (const auto& component : objectSource.FindObject().Components()) {
        if (Fields::Of(*component).FindHandler(value.name)) {
            value.target = component.get();
            return;
        }
    }
    source.Fail("no component of that object has this handler");
}

void Retarget(Handler& value, const Counterparts& counterparts) {
    Retarget(value.target, counterparts);
}

}  // namespace vantorel
