#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

class Canvas;
class Image;
class Label;
class SequencePlayer;

/// Darkens the screen for a lesson, lifts what the player must see or tap above the dark, and points at it.
class OnboardingOverlay final : public Component {
public:
    static inline Ref<OnboardingOverlay> I;

    void Describe(Fields& fields) override;

    bool IsActive() const { return isActive; }

    /// Whether the dark image stops the pointer and the back key.
    bool IsDarkening() const;

    /// Lifts the objects and points at the first; no dialog.
    void ShowArrow(const std::vector<Object*>& objects, bool pointDown, bool darken);

    /// A dialog at its own height; the objects, if any, are lifted.
    void ShowWindow(const std::string& translationID, bool darken, const std::vector<Object*>& objects = {});

    void ShowArrowAndWindow(const std::vector<Object*>& objects, const std::string& translationID, bool pointDown,
                            bool alignWindowToArrow, bool darken);

    void Activate(const std::vector<Object*>& objects, const std::string& translationID, bool darken, bool pointDown,
                  bool alignWindowToArrow, bool showArrow);

    /// Puts every lifted canvas back as it was.
    void Deactivate(bool instant = true);

    void SetOnTopOfLoading(bool value);

    /// Moves the dialog that shows to another height, in canvas units from the middle, until the next activation.
    void PlaceDialog(float y);

    /// In canvas units: between an arrow and its target, and between an arrow and the dialog.
    float arrowOffset = 24;

private:
    struct OriginalCanvasSettings {
        bool overrideSorting = false;
        int sorting = 0;
    };

    void Create() override;
    void Update() override;
    void Lift(Object& target, int index);
    void PlaceArrow();

    Ref<Canvas> loadingCanvas;
    Ref<Image> overlay;
    Ref<Object> upArrow;
    Ref<Object> downArrow;
    Ref<Object> dialog;
    Ref<Label> dialogText;
    Ref<SequencePlayer> anim;

    bool isActive = false;
    int defaultCanvasSorting = 0;
    float defaultDialogY = 0;
    bool alignDialogToArrow = false;
    Ref<Object> arrowTarget;
    Ref<Canvas> canvas;
    Ref<Canvas> dialogCanvas;
    std::map<Canvas*, OriginalCanvasSettings> originalSortOrders;
    std::vector<Ref<Canvas>> lifted;
};

}  // namespace vantorel
