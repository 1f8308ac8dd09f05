// MovieManifest: what data/Movies/<Name>.json says about a movie: its title card text and its duration.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct MovieManifest {
    std::string name;
    std::string title;
    std::string subtitle;
    float duration = 0;  // seconds
    Color background = Color::black();
    Color textColor = Color::white();

    // None (logged) when the file is missing or has no positive duration; the name must be a plain name.
    static std::optional<MovieManifest> Load(std::string_view movieName);
};

}  // namespace engine
