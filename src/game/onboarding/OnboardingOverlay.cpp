/*
 * Shows a lesson's hand arrow, dialog and optional dark layer over the UI. The Show functions all
 * go through Activate(), which raises the given objects above this canvas by overriding their
 * sorting; PlaceArrow() then sets the hand, and Update() keeps it on a moving target. The raised
 * objects stay raised until Deactivate() puts back the sorting that Lift() saved and removes the
 * dark layer.
 */
#include "game/onboarding/OnboardingOverlay.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/startup/Loading.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {
namespace {

constexpr int FADE_IN = 0;
constexpr int FADE_OUT = 1;

/// A point of the target's screen bounds, in the space of the arrow's parent.
Vec2 TargetPoint(const Object& space, const Object& target, bool top) {
    const Rect bounds = ScreenBounds(target);
    const Vec2 centre = bounds.Center();
    return ScreenToLocal(space, {centre.x, top ? bounds.max.y : bounds.min.y});
}

}  // namespace

REGISTER_COMPONENT(OnboardingOverlay);

void OnboardingOverlay::Describe(Fields& fields) {
    fields.Add("arrowOffset", arrowOffset);
    fields.Add("loadingCanvas", loadingCanvas);
    fields.Require("overlay", overlay);
    fields.Require("upArrow", upArrow);
    fields.Require("downArrow", downArrow);
    fields.Require("dialog", dialog);
    fields.Require("dialogText", dialogText);
    fields.Require("anim", anim);
    fields.AddHandler("HideDark", [this] {
        // A new lesson may have begun by the time this runs. The dark layer is hidden unless that
        // lesson is active and darkens the screen too.
        if (!isActive || !IsDarkening()) {
            overlay->GetObject().SetActive(false);
        }
    });
}

void OnboardingOverlay::Create() {
    I = this;
    canvas = object->Get<Canvas>();
    dialogCanvas = &dialog->GetOrAdd<Canvas>();
    dialogCanvas->overrideSorting = true;
    defaultCanvasSorting = canvas ? canvas->sortOrder : 0;
    // Kept because PlaceArrow() and PlaceDialog() move the dialog; Activate() returns it to this
    // height when a text is shown without alignment to the arrow.
    defaultDialogY = dialog->position.y;
}

bool OnboardingOverlay::IsDarkening() const {
    // Deactivate() clears takesPointer before the fade-out, so a layer that is still fading does
    // not count as darkening.
    return overlay && overlay->takesPointer && overlay->GetObject().IsActiveInHierarchy();
}

void OnboardingOverlay::ShowArrow(const std::vector<Object*>& objects, bool pointDown, bool darken) {
    Activate(objects, "", darken, pointDown, false, true);
}

void OnboardingOverlay::ShowWindow(const std::string& translationID, bool darken, const std::vector<Object*>& objects) {
    Activate(objects, translationID, darken, false, false, false);
}

void OnboardingOverlay::ShowArrowAndWindow(const std::vector<Object*>& objects, const std::string& translationID,
                                           bool pointDown, bool alignWindowToArrow, bool darken) {
    Activate(objects, translationID, darken, pointDown, alignWindowToArrow, true);
}

void OnboardingOverlay::Activate(const std::vector<Object*>& objects, const std::string& translationID, bool darken,
                                 bool pointDown, bool alignWindowToArrow, bool showArrow) {
    // Checked before anything changes, so a refused call leaves the previous lesson intact. An
    // arrow needs only the first object; later null entries are skipped.
    if (showArrow && (objects.empty() || !objects.front())) {
        Log::Error("The lesson's arrow has no target; the overlay stays as it was");
        return;
    }
    isActive = true;
    const int base = canvas->sortOrder;
    // With a canvas order of 10 and three objects, Lift() gives them 11, 12 and 13 and raises the
    // dialog by one each time, from 11 to 14, so it ends above them all.
    dialogCanvas->sortOrder = base + 1;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) {
            Lift(*objects[i], static_cast<int>(i));
        }
    }
    upArrow->SetActive(showArrow && !pointDown);
    downArrow->SetActive(showArrow && pointDown);
    if (showArrow) {
        arrowTarget = objects.front();
    }
    // A blank text leaves an open dialog as it is; Deactivate() closes it.
    if (!IsBlank(translationID)) {
        dialogText->text = Helper::Translate(translationID);
        dialog->SetActive(true);
        alignDialogToArrow = alignWindowToArrow && showArrow;
        if (!alignDialogToArrow) {
            dialog->position = {0, defaultDialogY, 0};
        }
    }
    // A dark screen with nothing to tap on it would hold the player for good.
    if (darken && showArrow && !arrowTarget->IsActiveInHierarchy()) {
        Log::Error("The lesson's target {} is hidden; the screen stays light", arrowTarget->name);
        darken = false;
    }
    if (darken) {
        overlay->takesPointer = true;
        overlay->GetObject().SetActive(true);
        anim->Play(FADE_IN);
    }
    PlaceArrow();
}

void OnboardingOverlay::Lift(Object& target, int index) {
    Canvas& targetCanvas = target.GetOrAdd<Canvas>();
    if (!target.IsActiveInHierarchy()) {
        Log::Error("TRYING TO ACTIVATE CANVAS OVERRIDE OF INACTIVE OBJECT {}", target.name);
    }
    // Saved on the first lift only: a second Activate() without Deactivate() between them would
    // otherwise record the raised order as the original.
    if (!originalSortOrders.contains(&targetCanvas)) {
        originalSortOrders[&targetCanvas] = {targetCanvas.overrideSorting, targetCanvas.sortOrder};
        lifted.emplace_back(&targetCanvas);
    }
    targetCanvas.overrideSorting = true;
    targetCanvas.sortOrder = canvas->sortOrder + index + 1;
    dialogCanvas->sortOrder += 1;
}

void OnboardingOverlay::Deactivate(bool instant) {
    for (const Ref<Canvas>& liftedCanvas : lifted) {
        // A lifted canvas may be gone by now, and then there is nothing to restore. For the others
        // at() finds an entry, because lifted and originalSortOrders are filled and cleared
        // together.
        if (!liftedCanvas) {
            continue;
        }
        const OriginalCanvasSettings& original = originalSortOrders.at(liftedCanvas.Get());
        liftedCanvas->overrideSorting = original.overrideSorting;
        liftedCanvas->sortOrder = original.sorting;
        if (!liftedCanvas->GetObject().IsActiveInHierarchy()) {
            Log::Error("TRYING TO DEACTIVATE CANVAS OVERRIDE OF INACTIVE OBJECT {}", liftedCanvas->GetObject().name);
        }
    }
    originalSortOrders.clear();
    lifted.clear();
    upArrow->SetActive(false);
    downArrow->SetActive(false);
    dialog->SetActive(false);
    arrowTarget = nullptr;
    isActive = false;
    overlay->takesPointer = false;
    if (instant) {
        anim->Stop();
        overlay->GetObject().SetActive(false);
    } else if (overlay->GetObject().IsActive()) {
        anim->Play(FADE_OUT);
    }
}

void OnboardingOverlay::SetOnTopOfLoading(bool value) {
    if (!loadingCanvas && Loading::I) {
        const Object* screen = Loading::I->GetObject().Find("LoadingScreen");
        loadingCanvas = screen ? screen->Get<Canvas>() : nullptr;
    }
    // Set this before a lesson is shown: Activate() and Lift() read the order when they run, and
    // objects already lifted keep theirs. If no loading canvas is found, the default order applies
    // even when value is true.
    canvas->sortOrder = value && loadingCanvas ? loadingCanvas->sortOrder + 1 : defaultCanvasSorting;
}

void OnboardingOverlay::PlaceDialog(float y) {
    // With alignment left on, the next PlaceArrow() would overwrite this height.
    alignDialogToArrow = false;
    dialog->position = {0, y, 0};
}

void OnboardingOverlay::Update() {
    PlaceArrow();
}

void OnboardingOverlay::PlaceArrow() {
    if (!arrowTarget) {
        return;
    }
    // The active arrow itself records the direction. With neither active, as after ShowWindow(),
    // the check below returns.
    const bool down = downArrow->IsActive();
    Object& arrow = down ? *downArrow : *upArrow;
    if (!arrow.IsActive()) {
        return;
    }
    // The fingertip stands at the middle of the target's near edge, measured on screen, so that it points at the
    // target whatever its pivot or nesting; the dialog then keeps a gap of one offset beyond the hand, measured from
    // its own centre. Placing by the pivot and fixed shifts put the hand beside small targets and the dialog over
    // large ones.
    const Object& space = *arrow.Parent();
    const Vec2 point = TargetPoint(space, *arrowTarget, down);
    const float y = down ? point.y + arrowOffset : point.y - arrowOffset;
    arrow.SetLocalPosition({point.x, y, 0});
    if (!alignDialogToArrow) {
        return;
    }
    const float arrowHeight = arrow.RectSize().y * arrow.scale.y;
    const float dialogHalf = dialog->RectSize().y / 2;
    // With y at 220, an arrow 100 high, an offset of 20 and a dialog 200 high, pointing down gives
    // 220 + 100 + 20 + 100 = 440: the dialog's lower edge is at 340, 20 above the hand.
    const float dialogY =
        down ? y + arrowHeight + arrowOffset + dialogHalf : y - arrowHeight - arrowOffset - dialogHalf;
    dialog->SetLocalPosition({0, dialogY, 0});
}

}  // namespace vantorel
