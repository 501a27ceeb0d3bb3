/*
 * Checks the Fennow view calls in two ways: by asking where an output point maps to in the
 * picture, and by drawing the picture and reading the position back from the pixel colours. A
 * ViewHolder owns one view and sets its type, mount and shape; CodedPicture hands it the planes;
 * after Fennow_Drawself, decode turns an output colour into picture coordinates. The same table
 * runs for the CPU and the OpenGL path, and a further test compares their pictures. Gestures, tile
 * aiming and refused values are checked through the mapping and the return codes, without drawing.
 */
#include <QtTest>

#include <cmath>

#include "Fennow.h"

// The dewarping model of the fish-eye library on a position-coded picture: a 480 x 480 circle
// (centre (240, 240), radius 240) whose luma tells the picture column and whose red-difference
// chroma tells the row, so an output pixel's colour says which picture point it shows.
namespace {

constexpr int kSide = 480;

// The blue-difference plane stays at the neutral 128, since column and row need just two channels.
// Positions are rounded to 8 bits, so one luma step is about 2.2 columns and one red-difference
// step about 2.1 rows.
struct CodedPicture
{
    QByteArray y, u, v;
    CodedPicture()
        : y(kSide * kSide, 0)
        , u(kSide * kSide / 4, char(128))
        , v(kSide * kSide / 4, 0)
    {
        for (int row = 0; row < kSide; ++row)
            for (int x = 0; x < kSide; ++x)
                y[row * kSide + x] = char(qRound(16 + 219.0 * (x + 0.5) / kSide));
        // A chroma row covers two luma rows, and 2 * row + 1 is the border between them, the
        // middle of the pair. Row 120 thus stands for picture height 241.
        for (int row = 0; row < kSide / 2; ++row)
            for (int x = 0; x < kSide / 2; ++x)
                v[row * kSide / 2 + x] = char(qRound(16 + 224.0 * (2 * row + 1) / kSide));
    }
    void give(FennowHandle view) const
    {
        const uint8_t *planes[3] = {reinterpret_cast<const uint8_t *>(y.constData()),
                                    reinterpret_cast<const uint8_t *>(u.constData()),
                                    reinterpret_cast<const uint8_t *>(v.constData())};
        // The planes are packed without padding, so the strides equal the plane widths; chroma has
        // half the width of luma.
        const int32_t strides[3] = {kSide, kSide / 2, kSide / 2};
        QCOMPARE(Fennow_SetYUV420PTexture(view, planes, strides, kSide, kSide), 1);
    }
};

// The picture point that an output pixel's colour codes.
QPointF decode(QRgb p)
{
    // Goes back from RGB to limited-range luma and red difference, then undoes the coding of
    // CodedPicture. Mid grey (128, 128, 128) gives luma 125.9 and red difference 128, so it
    // decodes to about (241, 240), close to the picture's centre.
    const double luma = 16 + (65.738 * qRed(p) + 129.057 * qGreen(p) + 25.064 * qBlue(p)) / 256;
    const double red = 128 + (112.439 * qRed(p) - 94.154 * qGreen(p) - 18.285 * qBlue(p)) / 256;
    return {(luma - 16) / 219 * kSide, (red - 16) / 224 * kSide};
}

struct ViewHolder
{
    FennowHandle view = nullptr;
    explicit ViewHolder(bool openGL)
    {
        // The drawing path is chosen before Fennow_Prepare. Asking for OpenGL is a request that
        // may not be met, so tests that depend on it check Fennow_UsesOpenGL afterwards.
        Fennow_Create(&view);
        Fennow_UseOpenGL(view, openGL ? 1 : 0);
        Fennow_Prepare(view);
        Fennow_Init(view, kSide, kSide);
    }
    ~ViewHolder() { Fennow_Release(view); }
    void set(int type, int mount, int shape)
    {
        // The type goes first because it decides which mounts and shapes are accepted: mount 4 is
        // refused under type 0, and shape 1 under type 1.
        QCOMPARE(Fennow_SetType(view, type), 1);
        QCOMPARE(Fennow_SetCameraMount(view, mount), 1);
        QCOMPARE(Fennow_SetShape(view, shape), 1);
    }
    QPointF map(QPointF at) const
    {
        // The starting values lie outside the picture, so a call that leaves them unset does not
        // pass for a valid point.
        float x = -1, y = -1;
        Fennow_MapPoint(view, float(at.x()), float(at.y()), &x, &y);
        return {x, y};
    }
};

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

class tst_fennow : public QObject
{
    Q_OBJECT
    CodedPicture m_picture;

private slots:
    // Every view shape puts known picture points where the model says: the table's expected
    // points follow from the lens (equidistant, 180 degrees) and each shape's tiles.
    void viewsShowWhereTheModelSays_data()
    {
        QTest::addColumn<bool>("openGL");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mount");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QPointF>("output");
        QTest::addColumn<QPointF>("picture");
        struct Row
        {
            const char *name;
            int type, mount, shape;
            QPointF output, picture;
        };
        // With this lens, 90 degrees off the axis falls on the radius of 240, so 30 degrees are 80
        // pixels. For a ceiling mount, 30 degrees below the horizon is 60 degrees off the axis,
        // hence 160 pixels from the centre: (400, 240) at pan 0 and (240, 400) at pan 90. In the
        // panorama, 480 columns span 360 degrees, so column 120 is pan 90.
        const Row rows[] = {
            {"ball, middle", 0, 0, 0, {240, 240}, {240, 240}},
            {"ball, half way out", 0, 0, 0, {360, 240}, {360, 240}},
            {"hat: 0.707 of the way shows half the radius", 0, 0, 1, {240 + 240 * M_SQRT1_2, 240}, {360, 240}},
            {"bowl: 0.590 of the way shows half the radius",
             0,
             0,
             2,
             {240 + 240 * 4 / M_PI * std::atan(0.5), 240},
             {360, 240}},
            {"ceiling panorama, pan 90, tilt 45", 0, 0, 3, {120, 480 * 45.0 / 70}, {240, 360}},
            {"ceiling rectangle: pan 0, 30 degrees below the horizon", 0, 0, 5, {240, 240}, {400, 240}},
            {"ceiling grid of four, second: pan 90", 0, 0, 7, {360, 120}, {240, 400}},
            {"ceiling grid of four, third: pan 180", 0, 0, 7, {120, 360}, {80, 240}},
            {"ceiling grid 1 + 5, the original", 0, 0, 8, {80, 120}, {240, 240}},
            {"wall rectangle: the optical axis", 0, 1, 5, {240, 240}, {240, 240}},
            {"wall panorama, pan 45", 0, 1, 3, {360, 240}, {360, 240}},
            {"wall pair, left: pan -45", 0, 1, 6, {120, 240}, {120, 240}},
            {"single mount, grid of three, first", 1, 4, 10, {160, 240}, {400, 240}},
        };
        for (bool gl : {false, true})
            for (const Row &r : rows)
                QTest::addRow("%s: %s", gl ? "gl" : "cpu", r.name)
                    << gl << r.type << r.mount << r.shape << r.output << r.picture;
    }
    void viewsShowWhereTheModelSays()
    {
        QFETCH(bool, openGL);
        QFETCH(int, type);
        QFETCH(int, mount);
        QFETCH(int, shape);
        QFETCH(QPointF, output);
        QFETCH(QPointF, picture);
        ViewHolder v(openGL);
        if (openGL && !Fennow_UsesOpenGL(v.view))
            QSKIP("no OpenGL on this machine: the CPU rows cover the drawing");
        v.set(type, mount, shape);
        m_picture.give(v.view);
        // The mapping is computed and can be held to a hundredth of a pixel. The drawn check below
        // allows 4 pixels, because the colours carry the position in steps of about two.
        QVERIFY2(distance(v.map(output), picture) < 0.01,
                 qPrintable(QStringLiteral("%1,%2").arg(v.map(output).x()).arg(v.map(output).y())));
        QCOMPARE(Fennow_Drawself(v.view), 1);
        const QImage out = Fennow_GetOutput(v.view);
        QCOMPARE(out.size(), QSize(kSide, kSide));
        const QPoint pixel(qBound(0, int(output.x()), kSide - 1), qBound(0, int(output.y()), kSide - 1));
        const QPointF shown = decode(out.pixel(pixel));
        QVERIFY2(distance(shown, picture) < 4, qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));
    }

    void bothPathsDrawTheSamePicture()
    {
        ViewHolder gl(true);
        if (!Fennow_UsesOpenGL(gl.view))
            QSKIP("no OpenGL on this machine");
        ViewHolder cpu(false);
        // The loop goes over pointers because a copied ViewHolder would release the same view a
        // second time.
        for (ViewHolder *v : {&gl, &cpu}) {
            v->set(0, 0, 8);
            m_picture.give(v->view);
            QCOMPARE(Fennow_Drawself(v->view), 1);
        }
        const QImage a = Fennow_GetOutput(gl.view);
        const QImage b = Fennow_GetOutput(cpu.view);
        int worst = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
            }
        // The largest difference in a single colour channel decides, so one wrong pixel is enough
        // to fail; 3 of 255 leaves room for different rounding on the two paths.
        QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
    }

    // A drag turns the perspective view so that the scene follows the finger; a wheel step
    // zooms in; a fling carries on; the tilt stays within the mount's range.
    void gesturesMoveTheView()
    {
        ViewHolder v(false);
        v.set(0, 1, 5); // wall mount: the view looks along the horizon
        m_picture.give(v.view);
        const QPointF before = v.map({240, 240});
        Fennow_OnTouchDown(v.view, 240, 240);
        Fennow_OnTouchMove(v.view, 340, 240);
        Fennow_OnTouchUp(v.view, 340, 240);
        // 100 pixels of a 70-degree view turned it by 14.6 degrees: the old middle now shows at
        // 240 + 240 * tan(14.6) / tan(35).
        const double shift = 240 * std::tan(100.0 / 480 * 70 * M_PI / 180) / std::tan(35 * M_PI / 180);
        // The shift is about 89 pixels, so the old middle is looked for near x = 329. It is less
        // than the 100 pixels dragged because a perspective view is stretched towards its edges.
        QVERIFY(distance(v.map({240 + shift, 240}), before) < 0.5);

        const QPointF edge = v.map({470, 240});
        Fennow_OnTouchDown(v.view, 240, 240);
        Fennow_OnTouchPinchScale(v.view, 1.06f);
        // Zooming in narrows the view, so a point near the output's edge now shows a picture point
        // closer to the one in the middle.
        QVERIFY(distance(v.map({470, 240}), v.map({240, 240})) < distance(edge, v.map({240, 240})));

        const QPointF beforeFling = v.map({240, 240});
        Fennow_OnTouchFling(v.view, 400, 0); // a quarter of a second: 100 pixels
        QVERIFY(distance(v.map({240, 240}), beforeFling) > 10);

        // A fresh view, so that the turn and zoom above do not enter into the tilt limit.
        ViewHolder up(false);
        up.set(0, 1, 5);
        m_picture.give(up.view);
        Fennow_OnTouchDown(up.view, 240, 240);
        // The scene follows the finger, so dragging down the screen tilts the view up. 2760 pixels
        // would be about 400 degrees, far beyond the limit.
        Fennow_OnTouchMove(up.view, 240, 3000); // far up
        Fennow_AutoAdjust(up.view);
        const QPointF top = up.map({240, 240});
        // 60 degrees up are 60 / 90 * 240 = 160 pixels above the centre, so the middle of the view
        // shows picture row 80.
        QVERIFY2(std::abs(top.y() - (240 - 160)) < 0.5 && std::abs(top.x() - 240) < 25, "the view stops 60 degrees up");
    }

    void displayRectAimsTheTiles()
    {
        ViewHolder v(false);
        v.set(0, 0, 7);
        m_picture.give(v.view);
        // A rectangle around picture point (400, 240), in units of 8192.
        const auto unit = [](double p) { return uint16_t(qRound(p / kSide * 8192)); };
        // Successive calls aim successive tiles: the first rectangle goes to the tile around (120,
        // 120), the second to the one around (360, 120), and a tile's middle then shows its
        // rectangle's centre. The value 380 becomes 6485 of 8192.
        QCOMPARE(Fennow_DisplayRect(v.view, unit(380), unit(220), unit(420), unit(260), 8192, 8192), 1);
        QVERIFY(distance(v.map({120, 120}), {400, 240}) < 1);
        QCOMPARE(Fennow_DisplayRect(v.view, unit(220), unit(380), unit(260), unit(420), 8192, 8192), 1);
        QVERIFY(distance(v.map({360, 120}), {240, 400}) < 1);
    }

    void refusesValuesOutOfRange()
    {
        ViewHolder v(false);
        m_picture.give(v.view);
        QCOMPARE(Fennow_SetType(v.view, 2), -1);
        QCOMPARE(Fennow_SetCameraMount(v.view, 2), -1);
        QCOMPARE(Fennow_SetCameraMount(v.view, 4), -1); // the single mount belongs to type 1
        QCOMPARE(Fennow_SetShape(v.view, 11), -1);
        QCOMPARE(Fennow_SetShape(v.view, -1), -1);
        QCOMPARE(Fennow_SetType(v.view, 1), 1);
        // Changing to type 1 has moved the mount to 4 without a call to Fennow_SetCameraMount.
        QCOMPARE(Fennow_GetCameraMount(v.view), 4);
        QCOMPARE(Fennow_SetShape(v.view, 1), -1); // type 1 has no hat
        QCOMPARE(Fennow_SetShape(v.view, 7), 1);
        // One value is wrong at a time: a radius of 0, an angle of 400 degrees, then a centre left
        // of the picture. The last call, with a radius of 200, is accepted.
        QCOMPARE(Fennow_SetFecParams(v.view, 240, 240, 0, 180, 0), -1);
        QCOMPARE(Fennow_SetFecParams(v.view, 240, 240, 240, 400, 0), -1);
        QCOMPARE(Fennow_SetFecParams(v.view, -5, 240, 240, 180, 0), -1);
        QCOMPARE(Fennow_SetFecParams(v.view, 240, 240, 200, 180, 0), 1);
        // The first rectangle reaches past the given extent of 8192; the second has its left edge
        // to the right of its right edge.
        QCOMPARE(Fennow_DisplayRect(v.view, 100, 100, 9000, 200, 8192, 8192), -1);
        QCOMPARE(Fennow_DisplayRect(v.view, 300, 100, 200, 200, 8192, 8192), -1);
        QCOMPARE(Fennow_Init(v.view, 0, 100), -1);
        QCOMPARE(Fennow_Init(v.view, 9000, 100), -1);
        // Still the shape set above: the refused calls since then have not disturbed it.
        QCOMPARE(Fennow_GetShape(v.view), 7);
        // A null view gives 0, which keeps it apart from the -1 for a refused value.
        QCOMPARE(Fennow_SetType(nullptr, 0), 0);
    }
};

// Unlike the guiless variant, this main creates a GUI application object when Qt Gui is linked,
// which Qt's OpenGL classes need.
QTEST_MAIN(tst_fennow)
#include "tst_fennow.moc"
