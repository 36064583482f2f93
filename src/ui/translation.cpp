#include "translation.h"

#include <QCoreApplication>

#include <string>

namespace gx {

QString ruleText(const char* context, std::string_view text)
{
    return QCoreApplication::translate(context, std::string(text).c_str());
}

} // namespace gx
