// BulletinControl: loading bulletin files, the category index and saving the list.
#include "campaign/hub/BulletinControl.h"

#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"
#include "save/SaveJson.h"

namespace game {

// Keeps received bulletins as shared records seen through two views: the arrival list, which is
// what gets saved, and a category index rebuilt from it in Awake. A new bulletin arrives as a
// resource path, passes the folder check and the parser, and then joins both views. Saving always
// writes the complete list. Deliver serves callers that cannot count on a store being in the
// scene.
void BulletinControl::Awake() {
    bulletinList.clear();
    sortedByCategory.clear();
    if (SaveControl* save = SaveControl::instance())
        for (Bulletin& b : save->LoadBulletinData())
            bulletinList.push_back(std::make_shared<Bulletin>(std::move(b)));
    for (const auto& b : bulletinList) AddToCategory(b);
}

void BulletinControl::AddToCategory(const std::shared_ptr<Bulletin>& bulletin) {
    // A bulletin without a category is listed under the empty name, so the two lists stay in step.
    sortedByCategory[bulletin->bulletinCategory.value_or("")].push_back(bulletin);
}

// The size test refuses the bare folder name: "Bulletins/" alone fails, while
// "Bulletins/Justice/Wanted01" goes on to the path check. The folder's closing slash keeps out
// siblings such as "BulletinsOld/".
bool BulletinControl::IsBulletinResource(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && path.size() > folder.size() &&
           engine::Assets::IsSafeResourcePath(path);
}

std::string BulletinControl::Localized(const std::string& text) {
    std::string out;
    return engine::Localization::TryGet(text, out) ? out : text;
}

std::shared_ptr<Bulletin> BulletinControl::LoadBulletinFile(std::string_view path) {
    if (!IsBulletinResource(path, kBulletinFolder)) {
        engine::Log::Warning("BulletinControl: '{}' is not a bulletin file under '{}'; nothing is added",
                             path, kBulletinFolder);
        return nullptr;
    }
    const std::optional<std::string> text = engine::Assets::LoadText(path);
    if (!text) return nullptr;
    const std::string context = "Bulletin file '" + std::string(path) + "'";
    std::optional<Bulletin> bulletin = Bulletin::FromFileText(*text, context);
    if (!bulletin) return nullptr;
    return std::make_shared<Bulletin>(std::move(*bulletin));
}

// A failed load passes null on, which the other overload refuses, so neither the list nor the save
// changes.
void BulletinControl::AddBulletin(std::string_view bulletinResourcePath) {
    AddBulletin(LoadBulletinFile(bulletinResourcePath));
}

void BulletinControl::AddBulletin(std::shared_ptr<Bulletin> bulletin) {
    if (!bulletin) {
        engine::Log::Warning("Tried to add a null bulletin to BulletinControl, exiting.");
        return;
    }
    bulletinList.push_back(bulletin);
    // Writes from bulletinList alone, so the record has to be appended first; the category index
    // plays no part in the save.
    SaveBulletinData();
    AddToCategory(bulletin);
}

// Copies the records out of their shared pointers into a plain list. Without a save the bulletins
// live only in memory.
void BulletinControl::SaveBulletinData() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    std::vector<Bulletin> list;
    list.reserve(bulletinList.size());
    for (const auto& b : bulletinList) list.push_back(*b);
    save->SaveBulletinData(list);
}

// The pointer must refer to a record held in bulletinList; a flag changed on a copy would not
// reach the save.
void BulletinControl::MarkBulletinRead(Bulletin* bulletin) {
    if (!bulletin) return;
    bulletin->isUnread = false;
    SaveBulletinData();
}

// The result points into the index, so a bulletin added later to the same category shows up in it,
// but that may also invalidate iterators a caller holds.
const std::vector<std::shared_ptr<Bulletin>>* BulletinControl::GetBulletinsForCategory(
    std::string_view category) const {
    auto it = sortedByCategory.find(category);
    return it == sortedByCategory.end() ? nullptr : &it->second;
}

bool BulletinControl::HasBulletinsInCategory(std::string_view category) const {
    return GetBulletinsForCategory(category) != nullptr;
}

void BulletinControl::AddDebugBulletins() {
    for (const std::string& path : debugBulletins) AddBulletin(std::string_view(path));
    SaveBulletinData();
}

void BulletinControl::Deliver(std::string_view bulletinResourcePath) {
    if (BulletinControl* store = Instance()) {
        store->AddBulletin(bulletinResourcePath);
        return;
    }
    SaveControl* save = SaveControl::instance();
    std::shared_ptr<Bulletin> bulletin = LoadBulletinFile(bulletinResourcePath);
    if (!save || !bulletin) return;
    // The save holds the list as a whole, so adding one bulletin means reading everything,
    // appending and writing it back. A store that wakes later picks it up in Awake.
    std::vector<Bulletin> list = save->LoadBulletinData();
    list.push_back(*bulletin);
    save->SaveBulletinData(list);
}

VQZ_COMPONENT(BulletinControl, engine::Component) {
    VQZ_FIELDS(r, debugBulletins, giveDebugBulletins);
    r.Operation("AddDebugBulletins", &BulletinControl::AddDebugBulletins);
}

}  // namespace game
