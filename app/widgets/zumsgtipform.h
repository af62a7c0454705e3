#pragma once
// Floating help panel of the pages: a title row, a close button and a read-only rich-text
// view. Callers escape outside text placed into the view.
#include "zuwidgetutil.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

class ZuMsgTipForm : public QWidget {
    Q_OBJECT
public:
    explicit ZuMsgTipForm(QWidget* parent = nullptr);

    void setMsgTip(const QString& html);

    QLabel* titleLabel() const { return m_title; }
    QTextBrowser* textView() const { return m_text; }
    QPushButton* closeButton() const { return m_close; }

public slots:
    void on_btnClose_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_title;
    QPushButton* m_close;
    QTextBrowser* m_text;
    bool m_draggable = true;
    ZuDragMove m_drag;
};
