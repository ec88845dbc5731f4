/*
 * Gives each section and key name of the settings file one compile-time UTF-16 view, so the
 * loaders, the setters and the style code all spell a name the same way.
 */
#pragma once

// Section and key names of the settings file, shared by the settings object's source files.

#include <QStringView>

namespace qv::keys {

// Section names: a value written under one of these in one source file is found by another only
// because both use the same constant.
inline constexpr QStringView kMainForm = u"Main Form";
inline constexpr QStringView kMiniView = u"Mini View";
inline constexpr QStringView kDocEditorForm = u"Document Editor Form";
inline constexpr QStringView kSettings = u"Settings";
inline constexpr QStringView kHistory = u"History";
inline constexpr QStringView kUser = u"User";
inline constexpr QStringView kHelp = u"Help";
inline constexpr QStringView kTargetApp = u"Target Application";
inline constexpr QStringView kConversion = u"Conversion";
inline constexpr QStringView kRomanization = u"Romanization";
inline constexpr QStringView kDocEditor = u"Document Editor";
inline constexpr QStringView kDocEditorDefaults = u"Document Editor Defaults";
inline constexpr QStringView kData = u"Data";
inline constexpr QStringView kFolders = u"Folders";
inline constexpr QStringView kOther = u"Other";
inline constexpr QStringView kDictDisplay = u"Dictionary Display";
inline constexpr QStringView kSystem = u"System";
inline constexpr QStringView kSpeech = u"Speech";
inline constexpr QStringView kClipMonitor = u"Clipboard Monitor";
inline constexpr QStringView kCreator = u"Creator Output";
inline constexpr QStringView kToolbar = u"Toolbar";
// Also a reserved style name: the style code compares user style names against it and keeps the
// style in force under it.
inline constexpr QStringView kCurrentStyle = u"Current Style";

// Key names used in more than one place, e.g. kStyleName in "Current Style" and in each numbered
// style section.
inline constexpr QStringView kStyleName = u"StyleName";
inline constexpr QStringView kCharacterSet = u"CharacterSet";
inline constexpr QStringView kRomanizationScheme = u"RomanizationScheme";
inline constexpr QStringView kLastMandRomScheme = u"LastMandRomScheme";
inline constexpr QStringView kLastCantRomScheme = u"LastCantRomScheme";
inline constexpr QStringView kToneColorsMand = u"ToneColorsMand";
inline constexpr QStringView kToneColorsCant = u"ToneColorsCant";

} // namespace qv::keys
