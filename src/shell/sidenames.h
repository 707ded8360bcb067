#pragma once

#include <QString>
#include <cstdint>

// The names of a press sheet's two sides by the user's choice of naming
// (app.puoltennimet): 1 "Front" / "Back", 2 "A" / "B", any other value
// "Felt side" / "Wire side"; in the given language (empty: the user's).
struct SideNames {
    QString a;
    QString b;
};

SideNames sideNames(std::int64_t naming, const QString& language = QString());
