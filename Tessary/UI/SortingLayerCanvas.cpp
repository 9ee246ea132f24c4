#include "Tessary/UI/SortingLayerCanvas.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

void SortingLayerCanvas::OnValidate() {
    if (!canvas) canvas = GetComponent<platform::Canvas>();
    if (!canvas) canvas = gameObject()->AddComponent<platform::Canvas>();
    canvas->overrideSorting(true);
    SetMandatory();
    RefreshComponents();
}

void SortingLayerCanvas::Start() {
    if (!canvas) canvas = GetComponent<platform::Canvas>();
    SortingLayerBase::Start();
}

void SortingLayerCanvas::RefreshComponents() {
    if (!canvas) return;  // nothing to sort yet; the validation step adds the canvas
    canvas->overrideSorting(true);
    canvas->sortingLayerName(_sortingLayerName);
    canvas->sortingOrder(sortingOrder());
}
