#include "MethodsFixture.h"

#include "methods/LaboratoryForm.h"
#include "platform/data/Table.h"
#include "platform/widgets/DbImage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <QDir>
#include <QFile>
#include <QImage>

using tvx::methods::LaboratoryForm;

namespace {
class LaboratoryFormTest : public tvx::test::MethodsFixture {};
} // namespace

TEST_F(LaboratoryFormTest, APictureLoadedFromAFileKeepsItsBitmapAndPathAndClearingEmptiesBoth)
{
    const QString bmp = QDir(home.path()).filePath(QStringLiteral("logo.bmp"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(bmp, "BMP"));

    LaboratoryForm form(connection());
    const struct {
        LaboratoryForm::Picture which;
        const char* picture;
        const char* path;
    } cases[] = {{LaboratoryForm::Logo, "Logo", "LogoK"},
                 {LaboratoryForm::Additional, "ZnakDodatkowy", "ZnakDodatkowyK"},
                 {LaboratoryForm::Accreditation, "ZnakPCA", "ZnakPCAK"}};
    for (const auto& c : cases) {
        ui.answerPath(bmp);
        form.loadPicture(c.which);
        EXPECT_TRUE(form.table().isEditing());
        EXPECT_FALSE(QImage::fromData(form.table().field(QLatin1String(c.picture)).asBytes()).isNull())
            << c.picture;
        EXPECT_EQ(form.table().field(QLatin1String(c.path)).asString(), bmp) << c.path;
        form.clearPicture(c.which);
        EXPECT_TRUE(form.table().field(QLatin1String(c.picture)).isNull());
        EXPECT_TRUE(form.table().field(QLatin1String(c.path)).isNull());
        form.table().cancel();
    }
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(LaboratoryFormTest, AFileThatIsNoPictureChangesNothing)
{
    const QString text = QDir(home.path()).filePath(QStringLiteral("logo.bmp"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("to nie jest obraz");
    f.close();
    LaboratoryForm form(connection());
    ui.answerPath(text);
    form.loadPicture(LaboratoryForm::Logo);
    EXPECT_TRUE(form.table().field(QStringLiteral("Logo")).isNull());
    EXPECT_TRUE(form.table().field(QStringLiteral("LogoK")).isNull());
    EXPECT_EQ(ui.texts(), QStringList({QStringLiteral("Nie można wczytać grafiki z pliku: ") + text}));
}

TEST_F(LaboratoryFormTest, PictureFramesCoverNoButtonAndNoNote)
{
    // A picture in each frame, as a laboratory has them.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString bmp = QDir(home.path()).filePath(QStringLiteral("znak.bmp"));
    ASSERT_TRUE(image.save(bmp, "BMP"));
    LaboratoryForm form(connection());
    for (LaboratoryForm::Picture which : {LaboratoryForm::Logo, LaboratoryForm::Additional, LaboratoryForm::Accreditation}) {
        ui.answerPath(bmp);
        form.loadPicture(which);
    }
    form.show();
    QApplication::processEvents();
    // The form fits on the smaller of the laboratory's screens (1366 × 768, less a task bar).
    EXPECT_LE(form.height(), 720);
    EXPECT_LE(form.width(), 1366);

    auto rectOf = [&form](QWidget* w) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); };
    QList<QWidget*> others;
    for (QPushButton* b : form.findChildren<QPushButton*>())
        others << b;
    for (QLabel* l : form.findChildren<QLabel*>())
        if (!qobject_cast<tvx::widgets::DbImage*>(l) && !l->text().isEmpty())
            others << l;
    for (const char* picture : {"Logo", "ZnakDodatkowy", "ZnakPCA"}) {
        auto* frame = form.findChild<tvx::widgets::DbImage*>(QLatin1String(picture));
        ASSERT_NE(frame, nullptr) << picture;
        EXPECT_EQ(frame->size(), QSize(151, 128)) << picture;
        for (QWidget* other : others)
            if (other->isVisible()) {
                EXPECT_FALSE(rectOf(frame).intersects(rectOf(other)))
                    << picture << " covers " << other->objectName().toStdString() << " "
                    << (qobject_cast<QAbstractButton*>(other) ? qobject_cast<QAbstractButton*>(other)->text()
                                                              : qobject_cast<QLabel*>(other)->text())
                           .toStdString();
            }
    }
    form.table().cancel();
}
