#pragma once
// The money in the middle of the table: one pot element (main pot or a side
// pot) and the complete-pot line of the hand. QML creates them; the pots and
// avatars area controllers drive them. GUI thread only.
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <vector>

class CPotsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QPoint posCoordinates READ GetPosCoordinates WRITE SetPosCoordinates NOTIFY signalPosCoordinatesChanged)
    Q_PROPERTY(QVariantList chipsList READ GetChipsList WRITE SetChipsList NOTIFY signalChipsListChanged)
    Q_PROPERTY(QString sChipsAmount READ GetChipsAmount WRITE SetChipsAmount NOTIFY signalChipsAmountChanged)
    Q_PROPERTY(QString sTooltipTextID READ GetTooltipTextID WRITE SetTooltipTextID NOTIFY signalTooltipTextIDChanged)
    Q_PROPERTY(QString sAmountInBB READ GetAmountInBB WRITE SetAmountInBB NOTIFY signalAmountInBBChanged)
    Q_PROPERTY(bool bShowAmountInBB READ GetShowAmountInBB WRITE SetShowAmountInBB NOTIFY signalShowAmountInBBChanged)
    Q_PROPERTY(bool bSwitchBBDisplay READ GetSwitchBBDisplay WRITE SetSwitchBBDisplay NOTIFY signalSwitchBBDisplayChanged)
    Q_PROPERTY(bool bDoubleBoardActive READ GetDoubleBoardActive NOTIFY signalDoubleBoardActiveChanged)
    Q_PROPERTY(QString sChipsThemePrefix READ GetChipsThemePrefix NOTIFY signalChipsThemePrefixChanged)

public:
    explicit CPotsData(QObject* parent = nullptr) : QObject(parent) {}

    // Hidden and without chips; amount, texts, position and settings stay.
    void ResetChips();

    // The position and the chip list always signal; the rest on a change.
    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QPoint GetPosCoordinates() const { return m_posCoordinates; }
    void SetPosCoordinates(const QPoint& v);
    QVariantList GetChipsList() const { return m_chipsList; }
    void SetChipsList(const QVariantList& v);
    QString GetChipsAmount() const { return m_sChipsAmount; }
    void SetChipsAmount(const QString& v);
    QString GetTooltipTextID() const { return m_sTooltipTextID; }
    void SetTooltipTextID(const QString& v);
    QString GetAmountInBB() const { return m_sAmountInBB; }
    void SetAmountInBB(const QString& v);
    bool GetShowAmountInBB() const { return m_bShowAmountInBB; }
    void SetShowAmountInBB(bool v);
    bool GetSwitchBBDisplay() const { return m_bSwitchBBDisplay; }
    void SetSwitchBBDisplay(bool v);
    bool GetDoubleBoardActive() const { return m_bDoubleBoardActive; }
    void SetDoubleBoardActive(bool v);
    QString GetChipsThemePrefix() const { return m_sChipsThemePrefix; }
    void SetChipsThemePrefix(const QString& v);
    // The amount last shown, in cents; no signal.
    int64_t GetChipsIntAmount() const { return m_llChipsIntAmount; }
    void SetChipsIntAmount(int64_t v) { m_llChipsIntAmount = v; }

    // How the server's pots spread over the three elements: pots 0 and 1 as
    // they are, every later pot summed into the third; a value of zero or
    // less leaves that element untouched.
    static std::vector<int64_t> SpreadPots(const std::vector<int64_t>& pots);

signals:
    void signalActiveChanged();
    void signalPosCoordinatesChanged();
    void signalChipsListChanged();
    void signalChipsAmountChanged();
    void signalTooltipTextIDChanged();
    void signalAmountInBBChanged();
    void signalShowAmountInBBChanged();
    void signalSwitchBBDisplayChanged();
    void signalDoubleBoardActiveChanged();
    void signalChipsThemePrefixChanged();

private:
    bool m_bActive = false;
    QPoint m_posCoordinates;
    QVariantList m_chipsList;
    QString m_sChipsAmount;
    QString m_sTooltipTextID;
    QString m_sAmountInBB;
    bool m_bShowAmountInBB = false;
    bool m_bSwitchBBDisplay = false;
    bool m_bDoubleBoardActive = false;
    QString m_sChipsThemePrefix = QStringLiteral("qrc:/Images/Chips/0_");
    int64_t m_llChipsIntAmount = 0;
};

class CCompletePotData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QString sCompletePotAmount READ GetCompletePotAmount WRITE SetCompletePotAmount NOTIFY signalCompletePotAmountChanged)
    Q_PROPERTY(QString sRakeAmount READ GetRakeAmount WRITE SetRakeAmount NOTIFY signalRakeAmountChanged)
    Q_PROPERTY(bool bHasRake READ GetHasRake WRITE SetHasRake NOTIFY signalHasRakeChanged)
    Q_PROPERTY(QString sAmountInBB READ GetAmountInBB WRITE SetAmountInBB NOTIFY signalAmountInBBChanged)
    Q_PROPERTY(bool bShowAmountInBB READ GetShowAmountInBB WRITE SetShowAmountInBB NOTIFY signalShowAmountInBBChanged)
    Q_PROPERTY(bool bSwitchBBDisplay READ GetSwitchBBDisplay WRITE SetSwitchBBDisplay NOTIFY signalSwitchBBDisplayChanged)

public:
    explicit CCompletePotData(QObject* parent = nullptr) : QObject(parent) {}

    // Empties the amounts and hides the line; the big-blind text and the
    // settings stay.
    void ResetCompletePot();

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QString GetCompletePotAmount() const { return m_sCompletePotAmount; }
    void SetCompletePotAmount(const QString& v);
    QString GetRakeAmount() const { return m_sRakeAmount; }
    void SetRakeAmount(const QString& v);
    bool GetHasRake() const { return m_bHasRake; }
    void SetHasRake(bool v);
    QString GetAmountInBB() const { return m_sAmountInBB; }
    void SetAmountInBB(const QString& v);
    bool GetShowAmountInBB() const { return m_bShowAmountInBB; }
    void SetShowAmountInBB(bool v);
    bool GetSwitchBBDisplay() const { return m_bSwitchBBDisplay; }
    void SetSwitchBBDisplay(bool v);

signals:
    void signalActiveChanged();
    void signalCompletePotAmountChanged();
    void signalRakeAmountChanged();
    void signalHasRakeChanged();
    void signalAmountInBBChanged();
    void signalShowAmountInBBChanged();
    void signalSwitchBBDisplayChanged();

private:
    bool m_bActive = false;
    QString m_sCompletePotAmount;
    QString m_sRakeAmount;
    bool m_bHasRake = false;
    QString m_sAmountInBB;
    bool m_bShowAmountInBB = false;
    bool m_bSwitchBBDisplay = false;
};
