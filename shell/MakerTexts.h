#pragma once

#include <QString>

// The maker's texts and addresses, fixed when the program is built.
namespace shell::maker {

QString copyrightNotice();
QString name();
QString street();
QString town();
QString phone();
QString distributionNotice();
QString host();
QString homePage();
// The catalogue page on the maker's web host.
QString catalogueAddress();

} // namespace shell::maker
