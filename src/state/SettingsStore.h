#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace brivane {

/// The persistent key-value file behind GameSetting: one JSON object of tag → value in
/// "persist.txt" of a data folder. Every write replaces the file atomically (a temporary
/// file renamed over it), so a crash never leaves half a file. A value the file already holds
/// is not written again.
///
/// A file that exists but cannot be read or is not a JSON object is logged and read as
/// empty. It is kept untouched until the user changes a value (a `Save`): then it is moved
/// aside to "persist.txt.bad" and a fresh file is written. Defaults filled in by the
/// program (`SaveDefault`) stay in memory until then.
class SettingsStore {
public:
    /// The file name of the store inside its folder.
    static constexpr const char* FileName = "persist.txt";

    /// Opens the store in `directory` (created on the first write when missing).
    explicit SettingsStore(QString directory);

    /// The value of `tag`, or an undefined value when missing.
    QJsonValue Value(const QString& tag) const;
    /// Stores a value the user chose and writes the file.
    void Save(const QString& tag, const QJsonValue& value);
    /// Stores a default the program filled in; written unless the file on disk is damaged.
    void SaveDefault(const QString& tag, const QJsonValue& value);

    QString Directory() const { return directory_; }
    QString FilePath() const;

private:
    void Load();
    bool Write();
    bool WriteFile();
    void MoveDamagedAside();

    QString directory_;
    QJsonObject values_;
    bool damaged_ = false;
    bool unwritten_ = false; ///< the last write failed: what is in memory is not on disk
};

} // namespace brivane
