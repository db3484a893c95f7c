#pragma once

#include <QHash>
#include <QSize>
#include <QString>

#include <optional>

namespace windowing {

// What fitting the captions and memos to their places settled, kept from run to run in the
// machine's cache (widgets::MachineCache): the same text in the same font in the same room
// fits the same way for as long as the fonts and what measures them are the same. Measuring
// loads a font engine for each narrowing tried; a text looked up here is not measured.
class Fitting {
public:
    static Fitting &instance();

    // A caption: the stretch it is set to (0: left as it is) and the size it then asks for.
    struct Caption {
        int stretch = 0;
        QSize hint;
    };
    std::optional<Caption> caption(const QString &key) const;
    void keep(const QString &key, Caption fitted);
    // A memo: the pixel size its text fits in, and whether it fits at all.
    struct Memo {
        int pixelSize = 0;
        bool fits = true;
    };
    std::optional<Memo> memo(const QString &key) const;
    void keep(const QString &key, Memo fitted);
    // A stand-in face narrowed to another's advance: the stretch that does it.
    std::optional<int> stretch(const QString &key) const;
    void keep(const QString &key, int stretch);

private:
    Fitting();
    void keepEntry(const QString &key, const QString &value);
    void save();

    QHash<QString, QString> entries_;
    bool savePending_ = false;
};

} // namespace windowing
