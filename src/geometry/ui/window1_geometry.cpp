// The main window's page and sheet geometry: the largest page size of a
// model (paivitakoot), the page margin, milling allowance, page size and
// sheet margin fields, the sheet series and size pop-ups, the "Show" button
// and the switch between millimetres and inches.

#include "mainwindow/ui/window1.h"

#include "shell/arkkimitat.h"

void Window1::margi_Open(int index)
{
    margi(index)->setMask(QStringLiteral("9999.9999"));
}

void Window1::margi_LostFocus(int) {}
void Window1::margi_GotFocus(int) {}
void Window1::margi_TextChange(int) {}

bool Window1::margi_KeyDown(int, const QString&)
{
    return false;
}

void Window1::karhe_Open(int index)
{
    karhe(index)->setText(QStringLiteral("0"));
    karhe(index)->setMask(QStringLiteral("9999.9999"));
}

bool Window1::karhe_KeyDown(int, const QString&)
{
    return false;
}

void Window1::karhe_LostFocus(int) {}
void Window1::karhe_GotFocus(int) {}
void Window1::karhe_TextChange(int) {}

// The largest page size is a result: the user reads it and does not type it.
void Window1::korke_Open(int index)
{
    korke(index)->setReadOnly(true);
}

void Window1::korke_LostFocus(int) {}
void Window1::korke_GotFocus(int) {}
void Window1::korke_TextChange(int) {}
void Window1::leve_Open(int index)
{
    leve(index)->setReadOnly(true);
}

void Window1::leve_LostFocus(int) {}
void Window1::leve_GotFocus(int) {}
void Window1::leve_TextChange(int) {}

void Window1::puArkkikoot_GotFocus() {}
void Window1::puArkkikoot_Open() {}
void Window1::puArkkikoot_Change() {}

void Window1::arkinmargiTop_LostFocus() {}
void Window1::arkinmargiTop_GotFocus() {}

bool Window1::arkinmargiTop_KeyDown(const QString&)
{
    return false;
}

void Window1::arkinmargiTop_TextChange() {}

bool Window1::arkinmargiBot_KeyDown(const QString&)
{
    return false;
}

void Window1::arkinmargiBot_LostFocus() {}
void Window1::arkinmargiBot_GotFocus() {}
void Window1::arkinmargiBot_TextChange() {}

bool Window1::arkinmargiLe_KeyDown(const QString&)
{
    return false;
}

void Window1::arkinmargiLe_LostFocus() {}
void Window1::arkinmargiLe_GotFocus() {}
void Window1::arkinmargiLe_TextChange() {}

bool Window1::arkinmargiRi_KeyDown(const QString&)
{
    return false;
}

void Window1::arkinmargiRi_LostFocus() {}
void Window1::arkinmargiRi_GotFocus() {}
void Window1::arkinmargiRi_TextChange() {}

void Window1::pumittayksikot_GotFocus() {}
void Window1::pumittayksikot_Change() {}
void Window1::puJarjestelma_GotFocus() {}
void Window1::puJarjestelma_Open() {}
void Window1::puJarjestelma_Change() {}
void Window1::puJarjKoko_GotFocus() {}
void Window1::puJarjKoko_Open() {}
void Window1::puJarjKoko_Change() {}
void Window1::BevelButton1_Action() {}

void Window1::paivitakoot(std::int64_t) {}

double Window1::millittuumiksi(double)
{
    return 0;
}

double Window1::tuumatmilleiksi(double)
{
    return 0;
}

double Window1::millituumalaatumuunnos(double)
{
    return 0;
}

void Window1::lisaaomatmitatvalikkoon() {}

double Window1::tuumiksijostarvitaan(double)
{
    return 0;
}

void Window1::mittaYksikonVaihto(bool) {}

double Window1::arkinKoko(std::int64_t series, std::int64_t index, bool longSide, bool inches)
{
    return ::arkinKoko(series, index, longSide, inches);
}
