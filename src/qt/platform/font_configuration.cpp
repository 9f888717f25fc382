// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_configuration.h"

#include "qt/windows/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace tirelou::qt {
namespace {

// The system's whole configuration (fonts.conf, from fontconfig's own folder, with
// conf.d, the user's and the administrator's files and the caches) with its folders
// replaced by the look-alikes' own, where only their files are taken: the cache of
// each folder is the one fc-cache wrote for the system.
std::string configurationOf(const std::set<std::string>& files)
{
    std::set<std::string> folders;
    for (const std::string& file : files)
        folders.insert(std::filesystem::path(file).parent_path().string());
    std::string xml = "<fontconfig><include>fonts.conf</include><reset-dirs/>";
    for (const std::string& folder : folders)
        xml += "<dir>" + folder + "</dir>";
    xml += "<selectfont><acceptfont>";
    for (const std::string& file : files)
        xml += "<glob>" + file + "</glob>";
    // "/*", every file, as every path is absolute: fontconfig 2.15 (Debian 13) matches
    // nothing with a glob that starts with "*" (2.14 and 2.17 do).
    return xml + "</acceptfont><rejectfont><glob>/*</glob></rejectfont></selectfont></fontconfig>";
}

// A file missing or no font, or a rule that drops the folders, leaves one out.
bool holdsEvery(FcConfig* configuration, const std::set<std::string>& files)
{
    std::set<std::string> held;
    if (const FcFontSet* fonts = FcConfigGetFonts(configuration, FcSetSystem))
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                held.insert(reinterpret_cast<const char*>(file));
        }
    return std::ranges::includes(held, files);
}

// The first of a look-alike's places that holds a file; the first named when none
// does, so that the configuration misses it and is not used.
std::string fileOf(const FontSubstitute& font)
{
    for (const std::string_view file : font.files)
        if (std::error_code error; std::filesystem::exists(file, error))
            return std::string(file);
    return font.files.empty() ? std::string() : std::string(font.files.front());
}

} // namespace

void useOnlyTheBooksFonts(std::span<const FontSubstitute> fonts)
{
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        if (std::getenv(variable))
            return;
    std::set<std::string> files;
    for (const FontSubstitute& font : fonts)
        files.insert(fileOf(font));
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> configuration(FcConfigCreate(), FcConfigDestroy);
    const std::string xml = configurationOf(files);
    if (configuration
        && FcConfigParseAndLoadFromMemory(configuration.get(), reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue)
        && FcConfigBuildFonts(configuration.get()) && holdsEvery(configuration.get(), files)
        && FcConfigSetCurrent(configuration.get()))
        lookUpTheDesktopsFontsWhenNeeded();
}

} // namespace tirelou::qt
