#pragma once

#include <string_view>

namespace corvid {

// The module modes of the mode combo, in the combo's order. The writers compare the chosen
// text with these exactly, letter case included.
inline constexpr std::string_view kModeQuill = "Quill";
inline constexpr std::string_view kModeQuillLight = "QuillLight";
inline constexpr std::string_view kModeQuillLightMural = "QuillLight+Mural";
inline constexpr std::string_view kModeMural = "Mural";
inline constexpr std::string_view kModeStrand = "Strand";

inline constexpr std::string_view kModuleModes[] = {kModeQuill, kModeQuillLight, kModeQuillLightMural, kModeMural,
                                                    kModeStrand};

} // namespace corvid
