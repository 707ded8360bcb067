#include "printing/ui/tulostusmoduli.h"

#include <utility>

namespace tulostusmoduli {

namespace {

PrintObserver& observer()
{
    static PrintObserver o;
    return o;
}

void started(const char* printer, bool flag, Window1* window)
{
    if (observer())
        observer()(printer, flag, window);
}

} // namespace

void setPrintObserver(PrintObserver o)
{
    observer() = std::move(o);
}

void nelisivuinenTulostimelle(bool flag, Window1* window)
{
    started("nelisivuinenTulostimelle", flag, window);
}

void kasisivuinenTulostimelle(bool flag, Window1* window)
{
    started("kasisivuinenTulostimelle", flag, window);
}

void kasiLiuskaTulostimelle(bool flag, Window1* window)
{
    started("kasiLiuskaTulostimelle", flag, window);
}

void kakstoistasivuinenTulostimelle(bool flag, Window1* window)
{
    started("kakstoistasivuinenTulostimelle", flag, window);
}

void PkuustoistaTulostimelle(bool flag, Window1* window)
{
    started("PkuustoistaTulostimelle", flag, window);
}

} // namespace tulostusmoduli
