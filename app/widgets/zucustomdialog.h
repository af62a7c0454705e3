#pragma once
// Base of the program's own dialogs: a frameless translucent dialog with a title bar, a
// content area for the subclass and a mover/resizer.
#include <QDialog>
#include <QImage>
#include <QMargins>
#include <QRect>

class QLabel;
class QPainter;
class QPushButton;
class QVBoxLayout;
class ZuFramelessHelper;

// The shadow picture of a frame margin s pixels wide; s = 0 gives a picture without shade.
QImage makeShadowImage(int shadowWidth, bool highlighted, int borderWidth);

struct ZuNinePatch {
    QImage image;
    // top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right
    QRect cells[9];

    bool setImage(const QImage& image, int cornerWidth, int cornerHeight);
    void clear();
    static bool split(const QRect& rect, int cornerWidth, int cornerHeight, QRect cells[9]);
    void draw(QPainter* painter, const QRect& target) const;
};

class ZuDialogWidget : public QWidget {
    Q_OBJECT
public:
    ZuDialogWidget(int shadowWidth, bool maximizable, QWidget* parent = nullptr);

    const ZuNinePatch& shadow() const { return m_shadow; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ZuNinePatch m_shadow;
    int m_shadowWidth;
};

class ZuTitleBar : public QWidget {
    Q_OBJECT
public:
    ZuTitleBar(QWidget* parent, QWidget* window, ZuDialogWidget* frame, bool maximizable);

    void setMinimizeVisible(bool visible);
    void setMaximizeVisible(bool visible);
    void setTitleHeight(int height);
    void refreshMaximizeButton();

    QPushButton* minimizeButton() const { return m_minimize; }
    QPushButton* maximizeButton() const { return m_maximize; }
    QPushButton* closeButton() const { return m_close; }
    QLabel* titleLabel() const { return m_title; }
    QWidget* stretchArea() const { return m_stretch; }
    QSize restoreSize() const { return m_restoreSize; }

signals:
    void ShowMaximized();
    void ShowNormal();
    void HeightChanged(int height);

public slots:
    void onClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_icon;
    QLabel* m_title;
    QPushButton* m_minimize;
    QPushButton* m_maximize;
    QPushButton* m_close;
    QWidget* m_stretch;
    QWidget* m_window;
    ZuDialogWidget* m_frame;
    QMargins m_savedFrameMargins = QMargins(10, 10, 10, 10);
    bool m_maximizable;
    QSize m_restoreSize;
};

class ZuCustomDialog : public QDialog {
public:
    ZuCustomDialog(bool maximizable, int shadowWidth, QWidget* parent = nullptr);

    void setContentWidget(QWidget* widget);
    void setTitleBarHeight(int height);

    int shadowWidth() const { return m_shadowWidth; }
    ZuDialogWidget* frame() const { return m_frame; }
    QWidget* contentWidget() const { return m_content; }
    // Null after setContentWidget.
    QVBoxLayout* contentLayout() const { return m_contentLayout; }
    ZuFramelessHelper* framelessHelper() const { return m_helper; }
    ZuTitleBar* titleBar() const { return m_titleBar; }

protected:
    // Shown over the program's window, not in the middle of the screen.
    void showEvent(QShowEvent* event) override;

private:
    int m_shadowWidth;
    ZuDialogWidget* m_frame;
    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
    QVBoxLayout* m_frameLayout;
    ZuFramelessHelper* m_helper;
    ZuTitleBar* m_titleBar;
};
