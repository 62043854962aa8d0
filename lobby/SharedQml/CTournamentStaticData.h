#pragma once
// Fixed layout measures of the tournament lobby's lists (header spacing and
// column widths, in scene pixels): read by QML as the singleton
// TournamentStaticData and by the tournament lobby's controllers. The values
// never change, so the change signals are never emitted.
#include <QObject>

class QJSEngine;
class QQmlEngine;

class CTournamentStaticData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double iSortingHeaderSpacing READ GetSortingHeaderSpacing NOTIFY signalSortingHeaderSpacingChanged)
    Q_PROPERTY(double iHeaderSpacing READ GetHeaderSpacing NOTIFY signalHeaderSpacingChanged)
    Q_PROPERTY(double iPageSpacing READ GetPageSpacing NOTIFY signalPageSpacingChanged)
    Q_PROPERTY(double iTableCodeColumnWidth READ GetTableCodeColumnWidth NOTIFY signalTableCodeColumnWidthChanged)
    Q_PROPERTY(double iPlayersCountColumnWidth READ GetPlayersCountColumnWidth NOTIFY signalPlayersCountColumnWidthChanged)
    Q_PROPERTY(double iLargestStackColumnWidth READ GetLargestStackColumnWidth NOTIFY signalLargestStackColumnWidthChanged)
    Q_PROPERTY(double iSmallestStackColumnWidth READ GetSmallestStackColumnWidth NOTIFY signalSmallestStackColumnWidthChanged)
    Q_PROPERTY(double iKalviraMTTTableCodeColumnWidth READ GetKalviraMTTTableCodeColumnWidth NOTIFY signalKalviraMTTTableCodeColumnWidthChanged)
    Q_PROPERTY(double iKalviraMTTPlayersCountColumnWidth READ GetKalviraMTTPlayersCountColumnWidth NOTIFY signalKalviraMTTPlayersCountColumnWidthChanged)
    Q_PROPERTY(double iKalviraMTTLargestStackColumnWidth READ GetKalviraMTTLargestStackColumnWidth NOTIFY signalKalviraMTTLargestStackColumnWidthChanged)
    Q_PROPERTY(double iKalviraMTTSmallestStackColumnWidth READ GetKalviraMTTSmallestStackColumnWidth NOTIFY signalKalviraMTTSmallestStackColumnWidthChanged)
    Q_PROPERTY(double iKalviraMTTPrizeColumnWidth READ GetKalviraMTTPrizeColumnWidth NOTIFY signalKalviraMTTPrizeColumnWidthChanged)
    Q_PROPERTY(double iKalviraMTTRoundColumnWidth READ GetKalviraMTTRoundColumnWidth NOTIFY signalKalviraMTTRoundColumnWidthChanged)
    Q_PROPERTY(double iTablePlayerNicknameColumnWidth READ GetTablePlayerNicknameColumnWidth NOTIFY signalTablePlayerNicknameColumnWidthChanged)
    Q_PROPERTY(double iTablePlayerChipsColumnWidth READ GetTablePlayerChipsColumnWidth NOTIFY signalTablePlayerChipsColumnWidthChanged)
    Q_PROPERTY(double iTablePlayerBountyColumnWidth READ GetTablePlayerBountyColumnWidth NOTIFY signalTablePlayerBountyColumnWidthChanged)
    Q_PROPERTY(double iTablePKOPlayerNicknameColumnWidth READ GetTablePKOPlayerNicknameColumnWidth NOTIFY signalTablePKOPlayerNicknameColumnWidthChanged)
    Q_PROPERTY(double iTablePKOPlayerChipsColumnWidth READ GetTablePKOPlayerChipsColumnWidth NOTIFY signalTablePKOPlayerChipsColumnWidthChanged)
    Q_PROPERTY(double iSatellitesStartTimeColumnWidth READ GetSatellitesStartTimeColumnWidth NOTIFY signalSatellitesStartTimeColumnWidthChanged)
    Q_PROPERTY(double iSatellitesNameColumnWidth READ GetSatellitesNameColumnWidth NOTIFY signalSatellitesNameColumnWidthChanged)
    Q_PROPERTY(double iSatellitesBuyInColumnWidth READ GetSatellitesBuyInColumnWidth NOTIFY signalSatellitesBuyInColumnWidthChanged)
    Q_PROPERTY(double iSatellitesEntriesColumnWidth READ GetSatellitesEntriesColumnWidth NOTIFY signalSatellitesEntriesColumnWidthChanged)
    Q_PROPERTY(double iSatellitesStatusColumnWidth READ GetSatellitesStatusColumnWidth NOTIFY signalSatellitesStatusColumnWidthChanged)
    Q_PROPERTY(double iPlayerPlaceColumnWidth READ GetPlayerPlaceColumnWidth NOTIFY signalPlayerPlaceColumnWidthChanged)
    Q_PROPERTY(double iPlayerNameColumnWidth READ GetPlayerNameColumnWidth NOTIFY signalPlayerNameColumnWidthChanged)
    Q_PROPERTY(double iPlayerChipsColumnWidth READ GetPlayerChipsColumnWidth NOTIFY signalPlayerChipsColumnWidthChanged)
    Q_PROPERTY(double iPlayerPKONameColumnWidth READ GetPlayerPKONameColumnWidth NOTIFY signalPlayerPKONameColumnWidthChanged)
    Q_PROPERTY(double iPlayerPKOChipsColumnWidth READ GetPlayerPKOChipsColumnWidth NOTIFY signalPlayerPKOChipsColumnWidthChanged)
    Q_PROPERTY(double iPlayerBountyColumnWidth READ GetPlayerBountyColumnWidth NOTIFY signalPlayerBountyColumnWidthChanged)
    Q_PROPERTY(double iStructureLevelColumnWidth READ GetStructureLevelColumnWidth NOTIFY signalStructureLevelColumnWidthChanged)
    Q_PROPERTY(double iStructureLevelColumnSmallerWidth READ GetStructureLevelColumnSmallerWidth NOTIFY signalStructureLevelColumnSmallerWidthChanged)
    Q_PROPERTY(double iStructureBlindsColumnWidth READ GetStructureBlindsColumnWidth NOTIFY signalStructureBlindsColumnWidthChanged)
    Q_PROPERTY(double iStructureBlindsColumnSmallerWidth READ GetStructureBlindsColumnSmallerWidth NOTIFY signalStructureBlindsColumnSmallerWidthChanged)
    Q_PROPERTY(double iStructureAnteColumnWidth READ GetStructureAnteColumnWidth NOTIFY signalStructureAnteColumnWidthChanged)
    Q_PROPERTY(double iStructureAnteColumnSmallerWidth READ GetStructureAnteColumnSmallerWidth NOTIFY signalStructureAnteColumnSmallerWidthChanged)
    Q_PROPERTY(double iStructureDurationColumnWidth READ GetStructureDurationColumnWidth NOTIFY signalStructureDurationColumnWidthChanged)
    Q_PROPERTY(double iStructureDurationColumnSmallerWidth READ GetStructureDurationColumnSmallerWidth NOTIFY signalStructureDurationColumnSmallerWidthChanged)
    Q_PROPERTY(double iStructureTimeBankColumnWidth READ GetStructureTimeBankColumnWidth NOTIFY signalStructureTimeBankColumnWidthChanged)

public:
    // The process-wide instance; C++ keeps it, whichever engine asks first.
    static CTournamentStaticData* GetInstance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr);

    double GetSortingHeaderSpacing() const { return m_dSortingHeaderSpacing; }
    double GetHeaderSpacing() const { return m_dHeaderSpacing; }
    double GetPageSpacing() const { return m_dPageSpacing; }
    double GetTableCodeColumnWidth() const { return m_dTableCodeColumnWidth; }
    double GetPlayersCountColumnWidth() const { return m_dPlayersCountColumnWidth; }
    double GetLargestStackColumnWidth() const { return m_dLargestStackColumnWidth; }
    double GetSmallestStackColumnWidth() const { return m_dSmallestStackColumnWidth; }
    double GetKalviraMTTTableCodeColumnWidth() const { return m_dKalviraMTTTableCodeColumnWidth; }
    double GetKalviraMTTPlayersCountColumnWidth() const { return m_dKalviraMTTPlayersCountColumnWidth; }
    double GetKalviraMTTLargestStackColumnWidth() const { return m_dKalviraMTTLargestStackColumnWidth; }
    double GetKalviraMTTSmallestStackColumnWidth() const { return m_dKalviraMTTSmallestStackColumnWidth; }
    double GetKalviraMTTPrizeColumnWidth() const { return m_dKalviraMTTPrizeColumnWidth; }
    double GetKalviraMTTRoundColumnWidth() const { return m_dKalviraMTTRoundColumnWidth; }
    double GetTablePlayerNicknameColumnWidth() const { return m_dTablePlayerNicknameColumnWidth; }
    double GetTablePlayerChipsColumnWidth() const { return m_dTablePlayerChipsColumnWidth; }
    double GetTablePlayerBountyColumnWidth() const { return m_dTablePlayerBountyColumnWidth; }
    double GetTablePKOPlayerNicknameColumnWidth() const { return m_dTablePKOPlayerNicknameColumnWidth; }
    double GetTablePKOPlayerChipsColumnWidth() const { return m_dTablePKOPlayerChipsColumnWidth; }
    double GetSatellitesStartTimeColumnWidth() const { return m_dSatellitesStartTimeColumnWidth; }
    double GetSatellitesNameColumnWidth() const { return m_dSatellitesNameColumnWidth; }
    double GetSatellitesBuyInColumnWidth() const { return m_dSatellitesBuyInColumnWidth; }
    double GetSatellitesEntriesColumnWidth() const { return m_dSatellitesEntriesColumnWidth; }
    double GetSatellitesStatusColumnWidth() const { return m_dSatellitesStatusColumnWidth; }
    double GetPlayerPlaceColumnWidth() const { return m_dPlayerPlaceColumnWidth; }
    double GetPlayerNameColumnWidth() const { return m_dPlayerNameColumnWidth; }
    double GetPlayerChipsColumnWidth() const { return m_dPlayerChipsColumnWidth; }
    double GetPlayerPKONameColumnWidth() const { return m_dPlayerPKONameColumnWidth; }
    double GetPlayerPKOChipsColumnWidth() const { return m_dPlayerPKOChipsColumnWidth; }
    double GetPlayerBountyColumnWidth() const { return m_dPlayerBountyColumnWidth; }
    double GetStructureLevelColumnWidth() const { return m_dStructureLevelColumnWidth; }
    double GetStructureBlindsColumnWidth() const { return m_dStructureBlindsColumnWidth; }
    double GetStructureAnteColumnWidth() const { return m_dStructureAnteColumnWidth; }
    double GetStructureDurationColumnWidth() const { return m_dStructureDurationColumnWidth; }
    double GetStructureLevelColumnSmallerWidth() const { return m_dStructureLevelColumnSmallerWidth; }
    double GetStructureBlindsColumnSmallerWidth() const { return m_dStructureBlindsColumnSmallerWidth; }
    double GetStructureAnteColumnSmallerWidth() const { return m_dStructureAnteColumnSmallerWidth; }
    double GetStructureTimeBankColumnWidth() const { return m_dStructureTimeBankColumnWidth; }
    double GetStructureDurationColumnSmallerWidth() const { return m_dStructureDurationColumnSmallerWidth; }

signals:
    void signalSortingHeaderSpacingChanged();
    void signalHeaderSpacingChanged();
    void signalPageSpacingChanged();
    void signalTableCodeColumnWidthChanged();
    void signalPlayersCountColumnWidthChanged();
    void signalLargestStackColumnWidthChanged();
    void signalSmallestStackColumnWidthChanged();
    void signalKalviraMTTTableCodeColumnWidthChanged();
    void signalKalviraMTTPlayersCountColumnWidthChanged();
    void signalKalviraMTTLargestStackColumnWidthChanged();
    void signalKalviraMTTSmallestStackColumnWidthChanged();
    void signalKalviraMTTPrizeColumnWidthChanged();
    void signalKalviraMTTRoundColumnWidthChanged();
    void signalTablePlayerNicknameColumnWidthChanged();
    void signalTablePlayerChipsColumnWidthChanged();
    void signalTablePlayerBountyColumnWidthChanged();
    void signalTablePKOPlayerNicknameColumnWidthChanged();
    void signalTablePKOPlayerChipsColumnWidthChanged();
    void signalSatellitesStartTimeColumnWidthChanged();
    void signalSatellitesNameColumnWidthChanged();
    void signalSatellitesBuyInColumnWidthChanged();
    void signalSatellitesEntriesColumnWidthChanged();
    void signalSatellitesStatusColumnWidthChanged();
    void signalPlayerPlaceColumnWidthChanged();
    void signalPlayerNameColumnWidthChanged();
    void signalPlayerChipsColumnWidthChanged();
    void signalPlayerPKONameColumnWidthChanged();
    void signalPlayerPKOChipsColumnWidthChanged();
    void signalPlayerBountyColumnWidthChanged();
    void signalStructureLevelColumnWidthChanged();
    void signalStructureBlindsColumnWidthChanged();
    void signalStructureAnteColumnWidthChanged();
    void signalStructureDurationColumnWidthChanged();
    void signalStructureLevelColumnSmallerWidthChanged();
    void signalStructureBlindsColumnSmallerWidthChanged();
    void signalStructureAnteColumnSmallerWidthChanged();
    void signalStructureTimeBankColumnWidthChanged();
    void signalStructureDurationColumnSmallerWidthChanged();

private:
    CTournamentStaticData() = default;

    double m_dSortingHeaderSpacing = 5;
    double m_dHeaderSpacing = 0;
    double m_dPageSpacing = 0;
    double m_dTableCodeColumnWidth = 107;
    double m_dPlayersCountColumnWidth = 107;
    double m_dLargestStackColumnWidth = 100;
    double m_dSmallestStackColumnWidth = 74;
    double m_dKalviraMTTTableCodeColumnWidth = 68;
    double m_dKalviraMTTPlayersCountColumnWidth = 38;
    double m_dKalviraMTTLargestStackColumnWidth = 70;
    double m_dKalviraMTTSmallestStackColumnWidth = 70;
    double m_dKalviraMTTPrizeColumnWidth = 74;
    double m_dKalviraMTTRoundColumnWidth = 58;
    double m_dTablePlayerNicknameColumnWidth = 132;
    double m_dTablePlayerChipsColumnWidth = 83;
    double m_dTablePlayerBountyColumnWidth = 58;
    double m_dTablePKOPlayerNicknameColumnWidth = 94;
    double m_dTablePKOPlayerChipsColumnWidth = 58;
    double m_dSatellitesStartTimeColumnWidth = 124;
    double m_dSatellitesNameColumnWidth = 173;
    double m_dSatellitesBuyInColumnWidth = 92;
    double m_dSatellitesEntriesColumnWidth = 118;
    double m_dSatellitesStatusColumnWidth = 123;
    double m_dPlayerPlaceColumnWidth = 30;
    double m_dPlayerNameColumnWidth = 140;
    double m_dPlayerChipsColumnWidth = 90;
    double m_dPlayerPKONameColumnWidth = 75;
    double m_dPlayerPKOChipsColumnWidth = 75;
    double m_dPlayerBountyColumnWidth = 75;
    double m_dStructureLevelColumnWidth = 0;
    double m_dStructureBlindsColumnWidth = 0;
    double m_dStructureAnteColumnWidth = 0;
    double m_dStructureDurationColumnWidth = 0;
    double m_dStructureLevelColumnSmallerWidth = 0;
    double m_dStructureBlindsColumnSmallerWidth = 0;
    double m_dStructureAnteColumnSmallerWidth = 0;
    double m_dStructureTimeBankColumnWidth = 0;
    double m_dStructureDurationColumnSmallerWidth = 0;
};
