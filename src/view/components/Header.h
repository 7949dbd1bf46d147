#pragma once

#include "platform/ui/UIComponent.h"

#include <QPointer>
#include <QString>

namespace lumeth {

class BitmapImage;
class BorderImage;
class ISpecificConstants;
class KorvStickButton;
class MenuPopOver;
class SkinnableButton;
class StyledLabel;
class Event;

// The shell's title bar: the current screen's title and subtitle, the exam clock while the screen
// asks for it, the home button and the options button with its menu. It acts on nothing itself: a
// tap on the home button raises GO_HOME, the menu's log-out entry raises LOG_OUT, both on the header.
// On the home screen the home button gives way to the app's icon.
class Header : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Header)

public:
    static constexpr char GO_HOME[] = "goHome";
    static constexpr char LOG_OUT[] = "logOut";

    explicit Header(QWidget* parent = nullptr);
    ~Header() override;

    [[nodiscard]] const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    [[nodiscard]] const QString& subtitle() const { return m_subtitle; }
    void setSubtitle(const QString& subtitle);
    [[nodiscard]] bool showTime() const { return m_showTime; }
    void setShowTime(bool showTime);
    [[nodiscard]] const QString& timeValue() const { return m_timeValue; }
    void setTimeValue(const QString& timeValue);
    [[nodiscard]] bool home() const { return m_home; }
    void setHome(bool home);
    [[nodiscard]] const ISpecificConstants* constants() const { return m_constants; }
    void setConstants(const ISpecificConstants* constants);

    [[nodiscard]] KorvStickButton* homeBtn() const { return m_homeBtn; }
    [[nodiscard]] SkinnableButton* optionBtn() const { return m_optionBtn; }
    [[nodiscard]] MenuPopOver* menuCallout() const;
    [[nodiscard]] StyledLabel* titleLabel() const { return m_titleLabel; }
    [[nodiscard]] StyledLabel* subtitleLabel() const { return m_subtitleLabel; }
    [[nodiscard]] StyledLabel* clockLabel() const { return m_clockLabel; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void titleChanged();
    void subtitleChanged();
    void showTimeChanged();
    void timeValueChanged();
    void homeChanged();
    void constantsChanged();

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(int width, int height) override;

    // The clock label's font size for a clock text.
    [[nodiscard]] virtual double getTimeTextSize(const QString& text) const;
    virtual void homeBtn_clickHandler();
    virtual void optionsBtn_clickHandler();
    virtual void menuCallout_closeHandler(Event& event);

private:
    void applyConstants();
    void applyClockFont();

    QString m_title;
    QString m_subtitle;
    QString m_timeValue;
    bool m_showTime = false;
    bool m_home = false;
    const ISpecificConstants* m_constants = nullptr;

    BitmapImage* m_background = nullptr;
    BitmapImage* m_icon = nullptr;
    KorvStickButton* m_homeBtn = nullptr;
    QWidget* m_titleGroup = nullptr;
    StyledLabel* m_titleLabel = nullptr;
    StyledLabel* m_titleShadow = nullptr;
    StyledLabel* m_subtitleLabel = nullptr;
    StyledLabel* m_subtitleShadow = nullptr;
    SkinnableButton* m_optionBtn = nullptr;
    BorderImage* m_clockBackground = nullptr;
    StyledLabel* m_clockLabel = nullptr;
    QPointer<MenuPopOver> m_menuCallout;
    double m_clockFontSize = 0;
};

} // namespace lumeth
