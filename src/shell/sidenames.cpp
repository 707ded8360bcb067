/*
 * Maps a naming number to the two side names: 1 picks the B texts, 2 the C texts, and any other
 * value the plain pair.
 */
#include "shell/sidenames.h"

#include "shell/kieliversiot.h"

SideNames sideNames(std::int64_t naming, const QString& language)
{
    if (naming == 1)
        return {kieliversiot::kTekstiPriimaB(language), kieliversiot::kTekstiSekundaB(language)};
    if (naming == 2)
        return {kieliversiot::kTekstiPriimaC(language), kieliversiot::kTekstiSekundaC(language)};
    return {kieliversiot::kTekstiPriima(language), kieliversiot::kTekstiSekunda(language)};
}
