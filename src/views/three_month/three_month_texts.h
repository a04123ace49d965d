#pragma once

#include "calendar/packed_date.h"

#include <QString>

namespace dz {

// The list's header: "01年 11月 28日(水)" when DateFormat is not 0, else
// "2001/11/28 (水)".
QString ThreeMonthDateTitle(PackedDate date, int dateFormat);

}  // namespace dz
