#pragma once

#include "dto/QuestionData.h"
#include "platform/container/Dispatcher.h"
#include "widgets/BitmapItemRenderer.h"

#include <QPointer>
#include <QString>

#include <array>

namespace lumeth {

class Event;
class ExtendedStyleableTextField;
class Injector;
class ItemList;
class KorvTextField;

// A row of the result list: the row number, the beginning of the question's statement cut to
// whole words, and an icon and a background gradient for the slot's outcome. The whole row is one
// tap target; a tap opens the slot for revision. Wired by the container while it is in the
// display, for the dispatch function.
class DetailQuestionRenderer : public BitmapItemRenderer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DetailQuestionRenderer)

public:
    enum class Outcome { Unanswered, Right, Wrong };

    // How an outcome looks: the gradient's colours at the ratios 0, 249 and 255 (of 255), the
    // number's colour and the icon.
    struct OutcomeLook {
        std::array<quint32, 3> gradient;
        quint32 numberColor;
        QString icon;
    };

    // The device's lengths of the row (see the sizes of the result list's rows).
    struct Metrics {
        double rowHeight;
        double iconSide;
        double statementX;
        double statementClipInset; // the clip is the row's width less this
        double numberYOffset;
        double statementYOffset;
    };

    // Pixels between the icon and the row's right edge, by which the icon is moved down, and
    // between the number and the statement; the same at every density.
    static constexpr double kIconRightGap = 20;
    static constexpr double kIconDrop = 3;
    static constexpr double kNumberGap = 12;
    // Pixels kept free between the end of the statement and the icon.
    static constexpr double kStatementIconGap = 6;

    explicit DetailQuestionRenderer(QWidget* parent = nullptr);
    ~DetailQuestionRenderer() override;

    void wire(Injector& injector);

    void setItemIndex(int index) override;
    void setData(const QVariant& data) override;

    [[nodiscard]] int rowNumber() const { return m_rowNumber; }
    [[nodiscard]] const QuestionDataPtr& questionData() const { return m_questionData; }
    [[nodiscard]] KorvTextField* numberLabel() const { return m_numberLabel; }
    [[nodiscard]] ExtendedStyleableTextField* statementLabel() const { return m_statementLabel; }

    // The statement cut for the stage's width.
    [[nodiscard]] QString truncateText(const QString& statement) const;
    // At most length characters, cut after the last whole word that fits, then "...".
    [[nodiscard]] static QString truncateText(const QString& statement, int length);

    [[nodiscard]] static Outcome outcomeOf(const QuestionData& slot);
    [[nodiscard]] static OutcomeLook lookOf(Outcome outcome);
    [[nodiscard]] static Metrics metrics();

    // Sends the slot to revision.
    void onClick();

protected:
    void createChildren() override;
    virtual void createTexts();
    void createIconDisplay() override;
    void drawBackground(double width, double height) override;
    void updateDisplayList(int width, int height) override;

    void setDown(bool down) override;

private:
    void showStatement();
    void placeNumber();
    void setVisualProperties();
    void placeChildren(double width);
    void listTapHandler(Event& event);

    Dispatcher m_dispatcher;
    QuestionDataPtr m_questionData;
    KorvTextField* m_numberLabel = nullptr;
    ExtendedStyleableTextField* m_statementLabel = nullptr;
    int m_rowNumber = 0;
    double m_placedWidth = -1;
    QPointer<ItemList> m_tapSource;
    // A press went down on this row and the list has not yet told whether it was a tap.
    bool m_tapArmed = false;
};

} // namespace lumeth
