// Dropdown: a button showing the chosen option; clicking opens a list made from its (inactive) list
// template, one item per option, over everything else. Choosing an item sets the value and closes the
// list; a click anywhere else closes it too.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Image;
class RectTransform;
class Sprite;
class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
};

class Dropdown : public Selectable, public PointerClickHandler {
public:
    // The list as it should look when open, kept inactive; it holds an item (a toggle) with itemText.
    Ref<RectTransform> listTemplate;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Inside the template's item: where each item shows its option.
    Ref<Text> itemText;
    Ref<Image> itemImage;
    std::vector<DropdownOption> options;
    int value = 0;
    UIEvent<int> onValueChanged;

    // Sorting order of the open list (the click blocker sits one below).
    static constexpr int kListSortingOrder = 30000;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& more);
    void ClearOptions();
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list.get() != nullptr; }
    // The open list, or none.
    SceneObject* listObject() const { return list.get(); }
    // The items of the open list, in option order.
    std::vector<SceneObject*> items() const;

    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(int v, bool notify);
    void OnSelectItem(int index);
    Ref<SceneObject> list;
    Ref<SceneObject> blocker;
    std::vector<Ref<SceneObject>> itemObjects;
};

}  // namespace engine

VQZ_STRUCT(engine::DropdownOption, text, image)
