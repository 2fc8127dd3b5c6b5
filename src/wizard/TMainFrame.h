#pragma once

#include <QMainWindow>
#include <QString>

// The frame every edition's main window shares. Each edition supplies its tables
// (caption, page indices, page lists, print lists, category decision); the frame
// does the rest.
class TMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainFrame(const QString& className, const QString& captionPrefix,
                        QWidget* parent = nullptr);

    // "Tfrm_Main_Velmar_Ostrel" etc.: the name that error texts carry.
    const QString& editionClassName() const { return m_className; }

    // Shows the window the way a start opens it: centred at 1024 × 768, then maximised.
    void showAtStart();

    // Brings the visible main window to the front (a second start asks for this).
    void bringToFront();

private:
    QString m_className;
};
