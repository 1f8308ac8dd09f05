// Facts about the application build that services report (analytics, store pages).
#pragma once

namespace game {

class ApplicationInfo {
public:
    static constexpr const char* version = "0.1.0";
};

}  // namespace game
