#pragma once

#include <QString>
#include <QWidget>

namespace lumeth {

class Skin;
class StyleClient;

// A control whose looks come from a skin. The control keeps its state and behaviour and names its
// current skin state (getCurrentSkinState); the skin, chosen by the style "skinClass" of the
// control's style name (or set directly), draws it. The skin is made when the control is first
// polished, measured, asked for its skin or its parts, so that the control's own settings made
// after construction reach it.
class SkinnableComponent : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinnableComponent)

public:
    explicit SkinnableComponent(const QString& styleName = {}, QWidget* parent = nullptr,
                                const QString& typeSelector = {});
    ~SkinnableComponent() override;

    [[nodiscard]] StyleClient& styleClient() const { return *m_style; }
    [[nodiscard]] QString styleName() const;
    // A new style name that names another skin class replaces the skin (unless one was set directly).
    void setStyleName(const QString& styleName);

    [[nodiscard]] Skin* skin() const;
    // Takes ownership; nullptr goes back to the skin the styles name.
    void setSkin(Skin* skin);

    [[nodiscard]] QWidget* skinPart(const QString& name) const;
    template <class T> [[nodiscard]] T* skinPart(const QString& name) const {
        return qobject_cast<T*>(skinPart(name));
    }

    [[nodiscard]] QString currentSkinState() const;
    // Asks getCurrentSkinState again and hands the skin the state when it differs from the shown one.
    void invalidateSkinState();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

signals:
    void skinStateChanged(const QString& state);

protected:
    [[nodiscard]] virtual QString getCurrentSkinState() const;
    // The skin when the styles name no registered class.
    [[nodiscard]] virtual Skin* createDefaultSkin() const;
    // The new skin exists and has made its parts: hand it the control's content.
    virtual void skinAttached() {}

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ensureSkin() const;
    void attachSkin(Skin* skin, bool explicitSkin);
    void onStyleChanged(const QString& property);
    [[nodiscard]] QString styledSkinClass() const;

    StyleClient* m_style;
    Skin* m_skin = nullptr;
    QString m_skinClass;
    bool m_explicitSkin = false;
    bool m_attaching = false;
};

} // namespace lumeth
