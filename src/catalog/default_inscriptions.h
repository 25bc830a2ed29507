#pragma once
// The front inscriptions and sentences a new shop starts with: the built-in
// OMOTE.SDT, omote.his and BUNS.SDT.

#include <QByteArray>

namespace yk::catalog {

QByteArray defaultOmoteSdt(); // 46 inscriptions, each in double quotes
QByteArray defaultOmoteHis(); // the four recent inscriptions, unquoted
QByteArray defaultBunsSdt(); // six sentences, then 40 empty slots

} // namespace yk::catalog
