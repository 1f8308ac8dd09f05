// Filling a bulletin layout: body, title and custom texts (flowing through overflow boxes), pictures.
#include "campaign/hub/UIBulletinTemplate.h"

#include "campaign/hub/BulletinControl.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// ---- UIBulletinImage ----

void UIBulletinImage::Awake() {
    myImage = gameObject()->GetComponent<engine::Image>();
}

// Both branches meet at one assignment, so a refused path differs from an accepted one only in the
// sprite that reaches the image.
void UIBulletinImage::SetContent(const std::string& path) {
    engine::Image* image = myImage.get();
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite;
    if (BulletinControl::IsBulletinResource(path, BulletinControl::kImageFolder))
        sprite = engine::Assets::Get<engine::Sprite>(path);
    else
        engine::Log::Warning("UIBulletinImage: '{}' is not a picture under '{}'", path,
                             BulletinControl::kImageFolder);
    // Runs for a refused path too, with a null sprite, so a picture from an earlier bulletin does
    // not stay on screen.
    image->SetSprite(sprite);
}

// ---- UIBulletinText ----

void UIBulletinText::Awake() {
    myText = gameObject()->GetComponent<engine::Text>();
}

void UIBulletinText::SetContent(const std::string& content) {
    // The localized text is a temporary here. Populate takes its string by value, so the routine
    // keeps its own copy across its waits.
    StartRoutine(Populate(BulletinControl::Localized(content)), "Populate");
}

// Puts the whole text in the element's own box, waits for layout, then hands whatever did not fit
// to the overflow boxes one after another.
engine::Routine UIBulletinText::Populate(std::string content) {
    engine::Text* own = myText.get();
    if (!own) co_return;
    own->SetText(content);
    engine::Canvas::ForceUpdateCanvases();
    // The count read below depends on a finished layout, hence the forced canvas update and the
    // short wait before it.
    co_await engine::WaitSeconds{0.1f};
    // The reference is resolved again because the text object may have been destroyed during the
    // wait.
    own = myText.get();
    if (!own) co_return;
    // Layout counts bytes of the source text, so the remainder is cut at a byte offset.
    size_t shown = static_cast<size_t>(own->visibleCharacterCount());
    if (shown >= content.size() || overflows.empty()) co_return;
    // For example, with 1000 bytes of content and 600 shown, the first overflow box receives the
    // last 400. The check above keeps the offset inside the string.
    std::string remainder = content.substr(shown);
    for (size_t index = 0; index < overflows.size(); ++index) {
        engine::Text* box = overflows[index].get();
        if (!box) co_return;
        box->SetText(remainder);
        engine::Canvas::ForceUpdateCanvases();
        co_await engine::WaitSeconds{0.1f};
        box = overflows[index].get();
        if (!box) co_return;
        shown = static_cast<size_t>(box->visibleCharacterCount());
        // Stops when the box shows everything or is the last one. If 400 bytes go into a box
        // showing 250, the next box gets 150, and what the last box cannot show is dropped.
        if (shown >= remainder.size() || index + 1 >= overflows.size()) co_return;
        remainder = remainder.substr(shown);
    }
}

// ---- UIBulletinTemplate ----

void UIBulletinTemplate::Awake() {
    // Emptied first so that a repeated call does not list the same child twice.
    textElements.clear();
    imageElements.clear();
    for (UIBulletinText* t : GetComponentsInChildren<UIBulletinText>()) textElements.emplace_back(t);
    for (UIBulletinImage* i : GetComponentsInChildren<UIBulletinImage>()) imageElements.emplace_back(i);
}

void UIBulletinTemplate::Populate(Bulletin* input) {
    if (!input) return;
    std::string body;
    const std::string bodyPath = input->textResourcePath.value_or("");
    std::optional<std::string> loaded;
    if (BulletinControl::IsBulletinResource(bodyPath, BulletinControl::kBulletinFolder))
        loaded = engine::Assets::LoadText(bodyPath);
    // Without a loaded text the body stays empty, and the title, custom texts and pictures are
    // still filled.
    if (loaded)
        body = std::string(engine::TrimWhitespace(*loaded));
    else
        engine::Log::Warning("no asset found.");
    for (const auto& ref : textElements) {
        UIBulletinText* element = ref.get();
        if (!element) continue;
        // The order of the tests is the priority: body, then title, then custom key. An element
        // with none of them set keeps its text.
        if (element->useBodyText) {
            element->SetContent(body);
        } else if (element->useTitle) {
            element->SetContent(input->bulletinTitle.value_or(""));
        } else if (!element->customLookup.empty()) {
            // A key the bulletin does not carry shows nothing rather than the layout's placeholder.
            std::string value;
            if (input->customData)
                if (auto it = input->customData->find(element->customLookup); it != input->customData->end())
                    value = it->second;
            element->SetContent(value);
        }
    }
    // An absent picture list counts as zero, so the list is dereferenced below only when it
    // exists. With two paths, indexes 0 and 1 are valid and 2 gives the warning.
    const size_t imageCount = input->imageResourcePaths ? input->imageResourcePaths->size() : 0;
    for (const auto& ref : imageElements) {
        UIBulletinImage* element = ref.get();
        if (!element) continue;
        if (element->imageIndex >= 0 && static_cast<size_t>(element->imageIndex) < imageCount)
            element->SetContent((*input->imageResourcePaths)[static_cast<size_t>(element->imageIndex)]);
        else
            engine::Log::Warning("Tried to lookup an image resource, but Bulletin has insufficient images.");
    }
    if (BulletinControl* store = BulletinControl::Instance()) store->MarkBulletinRead(input);
}

VQZ_COMPONENT(UIBulletinElement, engine::Component) {
    VQZ_FIELDS(r, customLookup);
}

VQZ_COMPONENT(UIBulletinImage, UIBulletinElement) {
    VQZ_FIELDS(r, imageIndex);
}

VQZ_COMPONENT(UIBulletinText, UIBulletinElement) {
    VQZ_FIELDS(r, useBodyText, useTitle, overflows, debug);
}

// The element lists are not registered here, since Awake collects them from the children.
VQZ_COMPONENT(UIBulletinTemplate, engine::Component) {
    VQZ_FIELDS(r, templateName);
}

}  // namespace game
