#pragma once
// The table's theme picker and, while the player's own theme is in use, its
// felt, pattern and background menus; also the request for the lobby's full
// theme settings of the table's type. GUI thread only.
#include <QString>
#include <QVariant>

#include <vector>

#include "lobby/Styles/CBaseTableThemesEditorData.h"
#include "lobby/Styles/CTableThemesEditorDecoder.h"
#include "notifications/Table/STableThemeEditorTableData.h"

class CTableThemesEditorData : public CBaseTableThemesEditorData
{
    Q_OBJECT
    Q_PROPERTY(bool bTableThemeEditorActive READ GetTableThemeEditorActive NOTIFY signalTableThemeEditorActiveChanged)
    Q_PROPERTY(bool bFinalTableThemeChecked READ GetFinalTableThemeChecked NOTIFY signalFinalTableThemeCheckedChanged)
    Q_PROPERTY(bool bHasFinalTableThemeEditor READ GetHasFinalTableThemeEditor NOTIFY signalHasFinalTableThemeEditorChanged)
    Q_PROPERTY(bool bTableThemesMenuActive READ GetTableThemesMenuActive NOTIFY signalTableThemesMenuActiveChanged)
    Q_PROPERTY(bool bShowOnlyThemes READ GetShowOnlyThemes NOTIFY signalShowOnlyThemesChanged)

public:
    static constexpr int kTrackMoreSettings = 972;
    static constexpr int kTrackMenuItem = 971;

    explicit CTableThemesEditorData(QObject* parent = nullptr);

    void SetTableThemeEditorData(const STableThemeEditorTableData& data);
    void SetApplyingNotChangedTheme(int eTableType, const STableThemeEditorSettingsData& settings);
    void SetDataToUI(const STableThemeEditorSettingsData& settings);
    void AddThemesForTableType(std::vector<STableTheme> themes);
    void UpdateTableThemeCurrentIndex();
    // The value passed plays no part: the editor-active rule is applied.
    void SetTableThemeType(int) { UpdateThemeType(); }
    void SetUpdateToMysteryBountyTheme(bool) { UpdateThemeType(); }
    void SetShowFInalTableTheme(bool bShow);
    void UpdateThemeType();
    const STableThemeEditorTableData& GetTableData() const { return m_TableData; }

    bool GetTableThemeEditorActive() const { return m_bEditorActive; }
    void SetTableThemeEditorActive(bool v);
    bool GetFinalTableThemeChecked() const { return m_bFinalTableThemeChecked; }
    void SetFinalTableThemeChecked(bool v);
    bool GetHasFinalTableThemeEditor() const { return m_bHasFinalTableThemeEditor; }
    void SetHasFinalTableThemeEditor(bool v);
    bool GetTableThemesMenuActive() const { return m_bThemesMenuActive; }
    void SetTableThemesMenuActive(bool v);
    bool GetShowOnlyThemes() const { return m_bShowOnlyThemes; }
    void SetShowOnlyThemes(bool v);

signals:
    void signalTableThemeEditorActiveChanged();
    void signalKOSpecialThemeActiveChanged();
    void signalFinalTableThemeCheckedChanged();
    void signalHasFinalTableThemeEditorChanged();
    void signalTableThemesMenuActiveChanged();
    void signalShowOnlyThemesChanged();
    void signalThemesMoreSettingsClicked(int iTableType, QString sSettingsValue);
    // From QML.
    void signalThemesSettingsClicked();
    void signalFinalTableThemeClicked(bool bChecked);

public slots:
    void slotMoreSettingsClicked();

protected slots:
    void ProcessFeltsDropdownItemClicked(QVariant id) override;
    void ProcessPatternsDropdownItemClicked(QVariant id) override;
    void ProcessBackgroundsDropdownItemClicked(QVariant id) override;

private:
    bool m_bEditorActive = false;
    STableThemeEditorTableData m_TableData;
    bool m_bShowFinalTableTheme = false;
    bool m_bFinalTableThemeChecked = true;
    bool m_bHasFinalTableThemeEditor = false;
    bool m_bThemesMenuActive = false;
    bool m_bShowOnlyThemes = false;
};
