#pragma once
// Turns the HUD's protocol enumerations (statistics, categories, game types,
// action codes, rounds) into its vocabulary: text ids, icon URLs and colours
// read from the client configuration. Values not listed give an empty text.
#include <QString>

class CHudDecoder
{
public:
    static QString DecodeHudStatisticGameTypeTitle(int eHudGameType);
    static QString DecodeHudStatisticTypeTooltip(int eHudType);
    static QString DecodeHudCategoryTooltip(int eHudCategoryType);
    static QString DecodeHudSeeMoreStatisticDescription(int eHudType);
    static QString DecodeHudSeeMoreFooterText(int eHudType);
    static QString DecodeHudCategoryUrl(int eHudCategoryType);
    static QString DecodeHudGroupTypeTitle(int eHudGroupType);
    static QString DecodeHudRunImageTextColor(int eHudCategoryType);
    static QString GetActionColor(int eTableActionCode);
    static QString GetRoundName(int round);
    static QString GetLifetimeGameTypeText(int eHudLifeStatGameType);
    // -1 none, 0 name plate, 1 general, 2 flop, 3 turn, 4 river.
    static int DecodeHudStatisticGroupType(int eHudType);
    // The lifetime game type of a cash table's game type.
    static int GetTableHudGameType(int eTableGametype);
};
