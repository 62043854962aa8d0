#pragma once
// The fixed geometry of a table window: where the seats, bet chips, dealer
// chip and pots stand for tables of two to ten seats, and the chip images.
// The rows come from TableSeatLayout.def; the builders append to the caller's
// vector and may run on any thread.
#include <QPoint>
#include <QString>
#include <QUrl>

#include <map>
#include <vector>

struct SAvatarElementStaticData
{
    QPoint posCoordinates;
    QPoint landscapePosCoordinates;
    QPoint allInOddsPosition;
    bool bLeftOrientation = false;
    bool bAvatarScreenEdge = false;
    bool bAvatarOnRight = false;
    int iSeatIndex = 0;
    bool bLineAnimation = false;
    bool bHeroAvatar = false;
    double dAvatarScale = 1.0;
    double dAvatarLandscapeScale = 0.8;
    QPoint freeBlindsPostedPosition;
    bool bTopOrientation = false;
    bool bAvatarNextToHero = false;
    bool bElementOnRight = false;
    bool bElementOnLandscapeRight = false;
    bool bAllInOutsCenter = false;
    bool bAllInOutsLandscapeCenter = false;
    bool bAllInOutsOnTop = false;
    bool bAllInOutsLandscapeOnTop = false;
    QPoint allInOutsPosition;
    QPoint allInOutsLandscapePosition;

    bool operator==(const SAvatarElementStaticData&) const = default;
};

struct SChipsElementStaticData
{
    QPoint posCoordinates;
    QPoint landscapePosCoordinates;
    bool bLeftOrientation = false;
    int iSeatIndex = 0;
    bool bHeroAvatar = false;

    bool operator==(const SChipsElementStaticData&) const = default;
};

struct SDealerChipStaticQMLData
{
    QPoint posCoordinates;
    QPoint landscapePosCoordinates;
    int iSeatIndex = 0;
    bool bHeroAvatar = false;

    bool operator==(const SDealerChipStaticQMLData&) const = default;
};

class CTableGUIStaticData
{
public:
    static constexpr int kMinSeats = 2;
    static constexpr int kMaxSeats = 10;

    // The one instance of the process (its maps are read-only once built).
    static CTableGUIStaticData* GetInstance();

    // Append the rows of a table of iMaxPlayers seats in ascending place
    // order; a size outside 2..10 appends nothing. With bIsIt7Stud the rows
    // keep their geometry and take the places of the seven-card stud games.
    static void SetAvatarElementsStaticData(int iMaxPlayers, std::vector<SAvatarElementStaticData>& vec,
                                            bool bIsIt7Stud);
    // bIsStud changes nothing; callers pass it for the stud games.
    static void SetChipElementsStaticData(int iMaxPlayers, std::vector<SChipsElementStaticData>& vec,
                                          bool bIsIt7Stud, bool bIsStud);
    // Dealer-chip rows never take the stud places.
    static void SetDealerChipStaticData(int iMaxPlayers, std::vector<SDealerChipStaticQMLData>& vec);

    // Pot 0 is the main pot, 1 and 2 the first side pots; any other is (0, 0).
    QPoint GetPotPosition(int iPot) const;
    // Exact, case-sensitive; an unknown denomination gives an empty URL.
    QUrl GetChipURL(const QString& sDenomination) const;

    CTableGUIStaticData(const CTableGUIStaticData&) = delete;
    CTableGUIStaticData& operator=(const CTableGUIStaticData&) = delete;

private:
    CTableGUIStaticData();
    void InitChips();
    void InitPotsPositions();

    std::map<QString, QUrl> m_mapChipURLs;
    std::map<int, QPoint> m_mapPotPositions;
};
