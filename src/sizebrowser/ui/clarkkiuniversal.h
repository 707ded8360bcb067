#pragma once

#include "mainwindow/ui/controls.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class QPainter;

// The size browser's drawing of one sheet series: the series' first sheet
// lying landscape at 0.3 pixel per millimetre, halved again and again, every
// piece named, a grey band beside and below it, and the piece under the
// pointer in darker grey. The holder window writes the series, the pointer
// and the marked sheet into the public properties and asks for a repaint;
// every paint draws the whole picture from them.
class clArkkiUniversal : public QWidget, public Control {
    Q_OBJECT
public:
    explicit clArkkiUniversal(QWidget* parent = nullptr);

    // The series drawn (0 to 8; anything else draws the white background only).
    std::int64_t jarjestelmanumero = 0;
    // The level highlighted last.
    std::int64_t askeinenPalaute = 0;
    // The pointer is over the canvas (set by the highlight, cleared by the
    // holder when the pointer leaves).
    bool kursoriOnSisalla = false;
    // A sheet of the host main window is marked, at level arkinnumero.
    bool naytaArkki = false;
    std::int64_t arkinnumero = 0;
    // Added to level numbers that the holder prints; always 0.
    std::int64_t ekanumero = 0;
    // The pointer's last position and the level under it (-1: none).
    double Xpaikka = 0.0;
    double Ypaikka = 0.0;
    std::int64_t arkkikokopaulaute = -1;

    // The level under (x, y) for the series drawn; the flag has no effect.
    std::int64_t mikaArkki(std::int64_t x, std::int64_t y, bool flag) const;
    // The name of a level of a series.
    static QString nimitys(std::int64_t series, std::int64_t level);
    static double arkinKoko(std::int64_t series, std::int64_t index, bool longSide, bool inches);

    // The whole paint on any surface: the plain picture, then the highlight
    // while a pointer position and a level are recorded.
    void Event_Paint(QPainter& g);
    // The plain picture.
    void piirraArkki(QPainter& g);
    // Over the plain picture: the marked sheet's piece redrawn plain once
    // after the pointer entered, then the piece under the pointer highlighted.
    void NaytaArkkiKankaalla(QPainter& g);
    // Highlights one level over a cleared sheet.
    void nautaTamaArkki(QPainter& g, std::int64_t level);

    // The holder's pointer handlers: a move with the position in canvas
    // coordinates, and the pointer leaving the canvas.
    std::function<void(std::int64_t, std::int64_t)> onMouseMove;
    std::function<void()> onMouseExit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
