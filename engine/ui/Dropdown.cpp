// Dropdown options, caption and the open list.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Keeps a chosen index into a list of options, shows that option in the caption, and opens a list
// to pick another. Opening clones the inactive template, fills the clone with one toggle per
// option and puts a full-canvas click catcher under it. A picked item goes through SetValue, which
// updates the caption and then notifies, and after that the list closes. Closing destroys both
// objects, so each opening builds them anew from the current options.
VQZ_COMPONENT(Dropdown, Selectable) {
    VQZ_FIELDS(r, listTemplate, captionText, captionImage, itemText, itemImage, options, value,
               onValueChanged);
    r.Operation("SetValue", &Dropdown::SetValue);
    r.Operation("Show", &Dropdown::Show);
    r.Operation("Hide", &Dropdown::Hide);
}

namespace {
// Child path from `root` down to `o` ("A/B"); empty when o is root or not below it.
bool PathBelow(const SceneObject* root, const SceneObject* o, std::string& path) {
    std::vector<std::string> parts;
    for (const SceneObject* x = o; x; x = x->parent()) {
        if (x == root) {
            path.clear();
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
            return true;
        }
        parts.push_back(x->name);
    }
    return false;
}

// Finds in a clone the object that PathBelow located in the original; an empty path stands for the
// clone's own root.
SceneObject* Follow(SceneObject* root, const std::string& path) {
    return path.empty() ? root : root->FindChild(path);
}
}  // namespace

void Dropdown::Awake() {
    Selectable::Awake();
    if (RectTransform* t = listTemplate.get()) t->gameObject()->SetActive(false);
}

void Dropdown::Start() {
    // Also here, for a template set after creation (code-built controls).
    if (RectTransform* t = listTemplate.get()) t->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

// Clamps into the options, or to 0 when there are none: with 3 options, 7 becomes 2. An index that
// ends up unchanged still refreshes the caption, as the option's text may differ, but raises no
// event.
void Dropdown::Set(int v, bool notify) {
    int clamped = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
    if (clamped == value) {
        RefreshShownValue();
        return;
    }
    value = clamped;
    // Value and caption are both up to date before listeners run, so a handler reads the new
    // state.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // The index returns to 0 without an event, unlike a change made through SetValue.
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The index is checked here because value may lie outside the options, for instance 0 with an
    // empty list; the caption is then blank.
    const DropdownOption* shown =
        value >= 0 && value < int(options.size()) ? &options[size_t(value)] : nullptr;
    if (Text* t = captionText.get()) t->SetText(shown ? shown->text : "");
    if (Image* i = captionImage.get()) {
        i->SetSprite(shown ? shown->image : nullptr);
        // An option without a picture switches the caption image off instead of leaving it on with
        // no sprite.
        i->SetEnabled(shown && shown->image);
    }
}

std::vector<SceneObject*> Dropdown::items() const {
    std::vector<SceneObject*> out;
    for (auto& r : itemObjects)
        if (SceneObject* o = r.get()) out.push_back(o);
    return out;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (!IsPrimary(data)) return;
    Show();
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    RectTransform* tpl = listTemplate.get();
    Text* tplText = itemText.get();
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!tpl || !canvas) {
        Log::Warning("Dropdown '{}' has no list template or is not on a canvas; it cannot open", name());
        return;
    }
    SceneObject* tplRoot = tpl->gameObject();
    Toggle* tplItem = tplText ? tplText->GetComponentInParent<Toggle>() : nullptr;
    std::string itemPath, textPath, imagePath;
    // The item must lie strictly below the template root: its clones are added to its parent,
    // which has to be inside the list.
    if (!tplItem || !PathBelow(tplRoot, tplItem->gameObject(), itemPath) ||
        tplItem->gameObject() == tplRoot) {
        Log::Warning(
            "Dropdown '{}': the item text of its list template must sit in a toggle inside the template",
            name());
        return;
    }
    PathBelow(tplItem->gameObject(), tplText->gameObject(), textPath);
    // An item image outside the toggle is no error; the items are then built without pictures.
    bool hasImage = itemImage && PathBelow(tplItem->gameObject(), itemImage->gameObject(), imagePath);

    Canvas* root = canvas->rootCanvas();
    // Below the list, over everything else: a click outside the list lands here and closes it.
    SceneObject* block = SceneObject::Create("Blocker", root->gameObject());
    auto* blockRect = block->AddComponent<RectTransform>();
    blockRect->Stretch();
    auto* blockCanvas = block->AddComponent<Canvas>();
    blockCanvas->overrideSorting = true;
    // One step under the list's order, so the list's own items still get their clicks.
    blockCanvas->sortingOrder = kListSortingOrder - 1;
    auto* blockImage = block->AddComponent<Image>();
    blockImage->SetColor(Color::clear());
    auto* blockButton = block->AddComponent<Button>();
    blockButton->transition = SelectableTransition::None;
    blockButton->onClick.AddListener(this, [this] { Hide(); });
    blocker = block;

    // The clone shares the template's parent and so its placement; everything below changes the
    // clone, and the template stays ready for the next opening.
    SceneObject* copy = Instantiate(tplRoot, tplRoot->parent());
    copy->name = "Dropdown List";
    if (!copy->GetComponent<Canvas>()) copy->AddComponent<Canvas>();
    Canvas* listCanvas = copy->GetComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = kListSortingOrder;
    list = copy;

    // The paths were taken in the template, and the clone has the same structure, so they lead to
    // the matching objects.
    SceneObject* protoItem = Follow(copy, itemPath);
    SceneObject* content = protoItem ? protoItem->parent() : nullptr;
    itemObjects.clear();
    if (protoItem && content) {
        auto* protoRect = protoItem->GetComponent<RectTransform>();
        float itemHeight = protoRect ? protoRect->rect().height : 20.0f;
        for (int i = 0; i < int(options.size()); ++i) {
            SceneObject* item = Instantiate(protoItem, content);
            item->name = "Item " + std::to_string(i) + ": " + options[size_t(i)].text;
            // The clone's item may be inactive, and its copies would be too.
            item->SetActive(true);
            if (auto* t = Follow(item, textPath) ? Follow(item, textPath)->GetComponent<Text>() : nullptr)
                t->SetText(options[size_t(i)].text);
            if (hasImage)
                if (SceneObject* io = Follow(item, imagePath))
                    if (auto* img = io->GetComponent<Image>()) {
                        img->SetSprite(options[size_t(i)].image);
                        img->SetEnabled(options[size_t(i)].image != nullptr);
                    }
            if (auto* rt = item->GetComponent<RectTransform>()) {
                // Items stack down from the top of the content, one item height apart.
                rt->SetAnchorMin({rt->anchorMin().x, 1});
                rt->SetAnchorMax({rt->anchorMax().x, 1});
                Vec2 at = rt->anchoredPosition();
                // The offset from the top edge allows for the pivot. With height 20, item 2 gets
                // -50 for a centred pivot and -40 for a pivot at the top; either way it covers 40
                // to 60 below the edge.
                at.y = -itemHeight * (float(i) + 0.5f) + itemHeight * (rt->pivot().y - 0.5f);
                rt->SetAnchoredPosition(at);
            }
            if (auto* toggle = item->GetComponent<Toggle>()) {
                // The current option is ticked before the listener is added, so this setup cannot
                // count as a pick.
                toggle->SetIsOnWithoutNotify(i == value);
                // The toggle's new state is ignored: clicking the ticked item switches it off, yet
                // still selects the same index and closes the list.
                toggle->onValueChanged.AddListener(this, [this, i](bool) { OnSelectItem(i); });
            }
            itemObjects.emplace_back(item);
        }
        if (auto* contentRect = content->GetComponent<RectTransform>()) {
            Vec2 size = contentRect->sizeDelta();
            // Subtracting the present height and adding back sizeDelta keeps the part that comes
            // from the anchors. Three items of 20 in a content 100 high with sizeDelta -10 give
            // -50, which makes the height 60.
            size.y = itemHeight * float(options.size()) - contentRect->rect().height + size.y;
            contentRect->SetSizeDelta(size);
        }
        // Hidden only now, after serving as the source of every item; it would otherwise show
        // among them.
        protoItem->SetActive(false);
    }
    copy->SetActive(true);
}

void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    Hide();
}

// Does nothing when no list is open, so disabling the control can call it freely. Resetting the
// references at once marks the list as gone for the next caller.
void Dropdown::Hide() {
    if (SceneObject* l = list.get()) Destroy(l);
    if (SceneObject* b = blocker.get()) Destroy(b);
    list.Reset();
    blocker.Reset();
    itemObjects.clear();
}

}  // namespace engine
