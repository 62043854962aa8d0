#pragma once

#include "PokerCommon/Core/EPokerModules.h"

#include <string>

// Module types that only name resource packages.
inline constexpr EPokerModules kPackageShared = EPokerModules(500);
inline constexpr EPokerModules kPackageMobileSpecific = EPokerModules(501);
inline constexpr EPokerModules kPackageBrandTranslations = EPokerModules(502);
inline constexpr EPokerModules kPackageMobileCommon = EPokerModules(2001);
inline constexpr EPokerModules kPackageMobileTablet = EPokerModules(2002);
inline constexpr EPokerModules kPackageDownloadableImages = EPokerModules(2003);

// Package file of a module type when loading (nullptr: none).
const char* LoadPackageFileName(EPokerModules type);
// Package file of a module type when unloading (nullptr: none).
const char* UnloadPackageFileName(EPokerModules type);
// Full path of a package file in the resources folder.
std::string ResourcePackageFullPath(const char* fileName);

bool LoadQRCModule(EPokerModules type, bool unused = false);
bool UnloadQRCModule(EPokerModules type);
bool LoadRCCResource(const std::string& path);
bool UnloadRCCResource(const std::string& path);

extern "C" {
__attribute__((visibility("default"))) bool LoadAllResources(bool useParentFolder);
__attribute__((visibility("default"))) bool UnloadAllResources();
}
