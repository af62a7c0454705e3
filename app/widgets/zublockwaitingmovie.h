#pragma once
// Modal waiting dialog with a turning animation and a line saying what it waits for; a result
// code ends it.
#include "zuwidgetutil.h"

#include <QDialog>

typedef unsigned char tdu1;

class QHBoxLayout;
class QLabel;
class QMovie;
class QVBoxLayout;

class ZuBlockWaitingMovie : public QDialog {
    Q_OBJECT
public:
    explicit ZuBlockWaitingMovie(QWidget* parent = nullptr);

    QMovie* movie() const { return m_movie; }
    QLabel* statusLabel() const { return m_statusLabel; }

public slots:
    // 0, 2: success, accepted; 1, 4: waiting picture, rejected; 3: failure picture, rejected;
    // 5 and above: accepted as it is.
    void onTerminateWaiting(tdu1 code);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPicture(const QString& file);

    QMovie* m_movie;
    QLabel* m_movieLabel;
    QLabel* m_statusLabel;
    QHBoxLayout* m_headerLayout;
    QHBoxLayout* m_movieLayout;
    QVBoxLayout* m_mainLayout;
    ZuDragMove m_drag;
};
