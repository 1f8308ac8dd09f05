// SpecialPowerResourceControl: hands out copies of the configured power lists.
#include "powers/SpecialPowerResourceControl.h"

#include "engine/content/Reflection.h"

namespace game {

std::vector<std::string> SpecialPowerResourceControl::WithPath(const std::vector<std::string>& names,
                                                               bool appendPath) const {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const auto& n : names) out.push_back(appendPath ? GetFullResourcePath(n) : n);
    return out;
}

std::vector<std::string> SpecialPowerResourceControl::GetRoseSpecialPowers(bool appendPath) const {
    return WithPath(roseSpecialPowers, appendPath);
}
std::vector<std::string> SpecialPowerResourceControl::GetWolfSpecialPowers(bool appendPath) const {
    return WithPath(wolfSpecialPowers, appendPath);
}
std::vector<std::string> SpecialPowerResourceControl::GetDocSpecialPowers(bool appendPath) const {
    return WithPath(docSpecialPowers, appendPath);
}
std::vector<std::string> SpecialPowerResourceControl::GetSevenSpecialPowers(bool appendPath) const {
    return WithPath(sevenSpecialPowers, appendPath);
}

std::string SpecialPowerResourceControl::GetFullResourcePath(const std::string& name) const {
    return FullResourcePath(specialResourcePath, name);
}

std::string SpecialPowerResourceControl::FullResourcePath(const std::string& folder,
                                                          const std::string& name) {
    if (name.empty()) return "";
    return folder + name;
}

VQZ_COMPONENT(SpecialPowerResourceControl, engine::Component) {
    VQZ_FIELDS(r, specialResourcePath, roseSpecialPowers, wolfSpecialPowers, docSpecialPowers,
               sevenSpecialPowers);
}

}  // namespace game
