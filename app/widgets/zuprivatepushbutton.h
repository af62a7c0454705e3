#pragma once
// Picture buttons: a picture label in a frame; a left press reports the button's id.
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The inner form both picture buttons share.
struct ZuPictureForm {
    QVBoxLayout* outerLayout = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* pictureLayout = nullptr;
    QLabel* label = nullptr;

    void setup(QWidget* button);
};

class ZuPrivatePushButton : public QWidget {
    Q_OBJECT
public:
    ZuPrivatePushButton(QWidget* parent, int id);

    void setPictureStyle(const QString& style);
    QLabel* pictureLabel() const { return m_form.label; }

signals:
    void sigBtnClicked(int id);

protected:
    bool event(QEvent* event) override;

private:
    ZuPictureForm m_form;
    int m_id;
};

class ZuPrivateSelectePrefPushButton : public QWidget {
    Q_OBJECT
public:
    explicit ZuPrivateSelectePrefPushButton(QWidget* parent = nullptr);

    // A path with "_pressed" shows the picture without it, framed as selected.
    void setPicture(QString image, int id);

    QString pictureStyle() const { return m_pictureStyle; }
    int id() const { return m_id; }
    const ZuPictureForm& form() const { return m_form; }

signals:
    void sigbtnClicked(int id, bool selected);

protected:
    bool event(QEvent* event) override;

private:
    ZuPictureForm m_form;
    QString m_pictureStyle;
    int m_id = 0;
};
