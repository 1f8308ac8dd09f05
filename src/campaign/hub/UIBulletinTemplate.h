// The viewer's layouts: a UIBulletinTemplate is one layout, named for the bulletins whose viewerID asks for
// it; its text and image elements take the title, the body, custom values and pictures of a bulletin.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "save/Bulletin.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIBulletinElement : public engine::Component {
public:
    // The key of the bulletin's customData this element shows.
    std::string customLookup;
    virtual void SetContent(const std::string& content) {}
};

class UIBulletinImage : public UIBulletinElement {
public:
    // Which of the bulletin's pictures it shows.
    int imageIndex = 0;

    void Awake() override;
    // A sprite path; a path outside the bulletin pictures' folder or with no sprite leaves the image empty.
    void SetContent(const std::string& path) override;

private:
    engine::Ref<engine::Image> myImage;
};

class UIBulletinText : public UIBulletinElement {
public:
    bool useBodyText = false;
    bool useTitle = false;
    // Further boxes that take, in order, the text the box before them cannot show.
    std::vector<engine::Ref<engine::Text>> overflows;
    bool debug = false;

    void Awake() override;
    void SetContent(const std::string& content) override;
    engine::Routine Populate(std::string content);

private:
    engine::Ref<engine::Text> myText;
};

class UIBulletinTemplate : public engine::Component {
public:
    std::string templateName;
    std::vector<engine::Ref<UIBulletinText>> textElements;
    std::vector<engine::Ref<UIBulletinImage>> imageElements;

    void Awake() override;
    // Fills the elements from the bulletin and marks it read.
    void Populate(Bulletin* input);
};

}  // namespace game
