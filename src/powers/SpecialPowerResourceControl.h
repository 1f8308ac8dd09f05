// SpecialPowerResourceControl: the scene's list of the power templates each player character can own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class SpecialPowerResourceControl : public engine::Component,
                                    public engine::SceneSingleton<SpecialPowerResourceControl> {
public:
    static constexpr const char* kDefaultResourcePath = "Prefabs/SpecialPower/";

    // Resource folder of the power templates; names below are relative to it.
    std::string specialResourcePath = kDefaultResourcePath;
    std::vector<std::string> roseSpecialPowers;
    std::vector<std::string> wolfSpecialPowers;
    std::vector<std::string> docSpecialPowers;
    std::vector<std::string> sevenSpecialPowers;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    std::vector<std::string> GetRoseSpecialPowers(bool appendPath) const;
    std::vector<std::string> GetWolfSpecialPowers(bool appendPath) const;
    std::vector<std::string> GetDocSpecialPowers(bool appendPath) const;
    std::vector<std::string> GetSevenSpecialPowers(bool appendPath) const;
    // The resource folder followed by the name; empty for an empty name.
    std::string GetFullResourcePath(const std::string& name) const;
    static std::string FullResourcePath(const std::string& folder, const std::string& name);

private:
    std::vector<std::string> WithPath(const std::vector<std::string>& names, bool appendPath) const;
};

}  // namespace game
