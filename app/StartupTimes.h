#pragma once

#include <QByteArray>
#include <QObject>
#include <QWindow>

#include <functional>

namespace brivane {

/// Tells a start-up benchmark when the table's window shows its first frame and its first
/// frame with players in their seats, one line each ("startup: first frame", "startup: first
/// frame with seats"): the benchmark times the lines from the moment it started the process.
/// Made before the table starts: the table shows its window and its first frame while it
/// starts, so the window is found when it is first shown.
class StartupTimes : public QObject {
    Q_OBJECT

public:
    /// `roomHasPlayers` reads the room state; `write` prints one line.
    StartupTimes(std::function<bool()> roomHasPlayers, std::function<void(const QByteArray&)> write);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnAnimated();
    void OnFrame();

private:
    std::function<bool()> roomHasPlayers_;
    std::function<void(const QByteArray&)> write_;
    bool firstShown_ = false;
    bool playersBeforeFrame_ = false; ///< the room had its players when this frame was prepared
    bool seatsShown_ = false;
};

} // namespace brivane
