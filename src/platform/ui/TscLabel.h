#pragma once
// Skinned label (TscLabel, also standing in for TLabel and TscGPLabel): a caption with an
// optional font colour of its own and a click event for the link labels.
#include <QLabel>

namespace ui {

class TscLabel : public QLabel {
    Q_OBJECT
public:
    explicit TscLabel(QWidget* parent = nullptr);
    explicit TscLabel(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& texto);

    // A font colour that the skin does not override (StyleElements without seFont).
    void SetFontColor(const QColor& color);
    QColor FontColor() const;

    // AutoSize: the label takes its caption's size after every caption change.
    void SetAutoSize(bool ajustar);

signals:
    void OnClick();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    bool autoSize_ = false;
    bool pulsado_ = false;
};

}  // namespace ui
