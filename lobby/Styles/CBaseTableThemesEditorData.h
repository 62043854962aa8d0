#pragma once
// The table-theme editor's QML data object: felt colour, background colour
// and pattern chosen from three drop-downs, and the table themes offered for
// a table type. The table window's and the settings screen's editors derive
// from it and store the choice. GUI thread only.
#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariant>

#include <string>
#include <vector>

#include "PokerCommon/Records/STableTheme.h"
#include "PokerCommon/Records/SUVOColor.h"
#include "lobby/Styles/CThemesEditorModels.h"

class CBaseTableThemesEditorData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor cBackgroundColor READ GetBackgroundColor NOTIFY signalBackgroundColorChanged)
    Q_PROPERTY(QColor cFeltColor READ GetFeltColor NOTIFY signalFeltColorChanged)
    Q_PROPERTY(QUrl uPatternImage READ GetPatternImage NOTIFY signalPatternImageChanged)
    Q_PROPERTY(QUrl uPatternImageMenu READ GetPatternImageMenu NOTIFY signalPatternImageMenuChanged)
    Q_PROPERTY(CThemesEditorMenuDataModel* feltsDropdownModel READ GetFeltsDropdownModel NOTIFY signalFeltsDropdownModelChanged)
    Q_PROPERTY(CThemesEditorMenuDataModel* backgroundsDropdownModel READ GetBackgroundsDropdownModel NOTIFY signalBackgroundsDropdownModelChanged)
    Q_PROPERTY(CThemesEditorMenuDataModel* patternsDropdownModel READ GetPatternsDropdownModel NOTIFY signalPatternsDropdownModelChanged)
    Q_PROPERTY(CThemesEditorTableThemesModel* tableThemesModel READ GetTableThemesModel NOTIFY signalTableThemesModelChanged)
    Q_PROPERTY(int iTableThemesModelSize READ GetTableThemesModelSize NOTIFY signalTableThemesModelSizeChanged)
    Q_PROPERTY(int iTableThemeCurrentIndex READ GetTableThemeCurrentIndex NOTIFY signalTableThemeCurrentIndexChanged)

public:
    // Fills the drop-downs: 12 patterns, and the configured numbers of
    // backgrounds and felts with their configured colours.
    explicit CBaseTableThemesEditorData(QObject* parent = nullptr);

    const QColor& GetBackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const QColor& color);
    const QColor& GetFeltColor() const { return m_FeltColor; }
    void SetFeltColor(const QColor& color);
    const QUrl& GetPatternImage() const { return m_PatternImage; }
    void SetPatternImage(const QUrl& url);
    const QUrl& GetPatternImageMenu() const { return m_PatternImageMenu; }
    void SetPatternImageMenu(const QUrl& url);
    CThemesEditorMenuDataModel* GetFeltsDropdownModel() { return &m_Felts; }
    CThemesEditorMenuDataModel* GetBackgroundsDropdownModel() { return &m_Backgrounds; }
    CThemesEditorMenuDataModel* GetPatternsDropdownModel() { return &m_Patterns; }
    CThemesEditorTableThemesModel* GetTableThemesModel() { return &m_TableThemes; }
    int GetTableThemesModelSize() const { return m_iTableThemesModelSize; }
    void SetTableThemesModelSize(int size);
    int GetTableThemeCurrentIndex() const { return m_iTableThemeCurrentIndex; }
    // Not range-checked.
    void SetTableThemeCurrentIndex(int index);

    // Colours of downloaded theme packages, overriding the configuration.
    void SetUVOColors(const TUVOColors& colors);
    // The colour text of a colour id: the package's, else the configuration's.
    std::string GetColorById(const std::string& id) const;
    std::string DecodeFeltColor(int id) const;
    std::string DecodeBackgroundColor(int id) const;

    // Appends the themes in reverse order and updates the size; an index left
    // past the end by an earlier refill moves back to the first row.
    void AddThemesForTableType(std::vector<STableTheme> themes);
    QString GetTableThemeByIndex(int row) const { return m_TableThemes.GetTableThemeByIndex(row); }
    int GetThemeTypeByIndex(int row) const { return m_TableThemes.GetTableThemeTypeByIndex(row); }
    void SendTrackabilityEvent(const QVariant& value) { emit signalSendTrackabilityEvent(24, value); }

    bool GetShowsStoredChoices() const { return m_bStoredChoices; }

signals:
    void signalBackgroundColorChanged();
    void signalFeltColorChanged();
    void signalPatternImageChanged();
    void signalPatternImageMenuChanged();
    void signalFeltsDropdownModelChanged();
    void signalBackgroundsDropdownModelChanged();
    void signalPatternsDropdownModelChanged();
    void signalTableThemesModelChanged();
    void signalThemePickerChanged();
    void signalTableThemesModelSizeChanged();
    void signalTableThemeCurrentIndexChanged();
    void signalFeltsDropdownItemClicked(QVariant iId);
    void signalPatternsDropdownItemClicked(QVariant iId);
    void signalBackgroundsDropdownItemClicked(QVariant iId);
    void signalSendTrackabilityEvent(int iSource, QVariant iValue);
    void signalThemeButtonClicked(int iIndex);
    void signalMoveTableThemeCurrentIndex(int iTableThemeCurrentIndex);
    void signalIncrementTableThemeCurrentIndex();
    void signalDecrementTableThemeCurrentIndex();

protected slots:
    virtual void MoveTableThemeCurrentIndex(int index);
    virtual void UpdateFeltsDropdownItemChecked(long long id);
    virtual void UpdateBackgroundsDropdownItemChecked(long long id);
    virtual void UpdatePatternsDropdownItemChecked(long long id);
    virtual void ProcessFeltsDropdownItemClicked(QVariant id);
    virtual void ProcessPatternsDropdownItemClicked(QVariant id);
    virtual void ProcessBackgroundsDropdownItemClicked(QVariant id);

    void slotFeltsDropdownItemClicked(QVariant id) { ProcessFeltsDropdownItemClicked(id); }
    void slotPatternsDropdownItemClicked(QVariant id) { ProcessPatternsDropdownItemClicked(id); }
    void slotBackgroundsDropdownItemClicked(QVariant id) { ProcessBackgroundsDropdownItemClicked(id); }
    void slotMoveTableThemeCurrentIndex(int index) { MoveTableThemeCurrentIndex(index); }
    void slotIncrementTableThemeCurrentIndex() { MoveTableThemeCurrentIndex(m_iTableThemeCurrentIndex + 1); }
    void slotDecrementTableThemeCurrentIndex() { MoveTableThemeCurrentIndex(m_iTableThemeCurrentIndex - 1); }

protected:
    void SetShowsStoredChoices(bool stored) { m_bStoredChoices = stored; }

private:
    QColor ParseColor(const std::string& id) const;
    void FillColorMenu(CThemesEditorMenuDataModel& model, const char* countKey, bool felts);

    QColor m_BackgroundColor;
    QColor m_FeltColor;
    QUrl m_PatternImage;
    QUrl m_PatternImageMenu;
    CThemesEditorMenuDataModel m_Felts{nullptr};
    CThemesEditorMenuDataModel m_Backgrounds{nullptr};
    CThemesEditorMenuDataModel m_Patterns{nullptr};
    CThemesEditorTableThemesModel m_TableThemes{nullptr};
    TUVOColors m_UVOColors;
    bool m_bStoredChoices = false;
    int m_iTableThemesModelSize = 0;
    int m_iTableThemeCurrentIndex = 0;
};
