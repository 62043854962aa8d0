#pragma once
// Client language codes, locales, screens and the application's folders.
#include <string>
#include <vector>

#include <QLocale>
#include <QString>

#include "PokerCommon/Records/PokerGeometry.h"


QLocale DecodeLanguage(QString code);
std::string ParseLanguageCode(std::string code);
std::string LocaleIdToString(int localeId);

void SetItalianToolTip(const std::string& cf, const std::string& ncg, const std::string& adm,
                       const std::string& admParticipationId, std::string& output);
void SetQMLItalianToolTip(const std::string& cf, const std::string& ncg, const std::string& adm,
                          const std::string& admParticipationId, const std::string& totalStake, std::string& output,
                          bool omitStake);

// Appends each screen's available geometry; returns the primary screen's index or -1.
int getDesktopInformation(std::vector<pokerRect_t>& rects);

std::string GetApplicationPath();
std::string GetApplicationExePath();
void SetGlobalQtWebSettings();
void SetSSLCihperSettings();
