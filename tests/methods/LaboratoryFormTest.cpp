#include "MethodsFixture.h"

#include "methods/TForm16.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QFile>
#include <QImage>

using tvx::methods::TForm16;

namespace {
class LaboratoryFormTest : public tvx::test::MethodsFixture {};
} // namespace

TEST_F(LaboratoryFormTest, APictureLoadedFromAFileKeepsItsBitmapAndPathAndClearingEmptiesBoth)
{
    const QString bmp = QDir(home.path()).filePath(QStringLiteral("logo.bmp"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(bmp, "BMP"));

    TForm16 form(connection());
    const struct {
        TForm16::Picture which;
        const char* picture;
        const char* path;
    } cases[] = {{TForm16::Logo, "Logo", "LogoK"},
                 {TForm16::Additional, "ZnakDodatkowy", "ZnakDodatkowyK"},
                 {TForm16::Accreditation, "ZnakPCA", "ZnakPCAK"}};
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
    TForm16 form(connection());
    ui.answerPath(text);
    form.loadPicture(TForm16::Logo);
    EXPECT_TRUE(form.table().field(QStringLiteral("Logo")).isNull());
    EXPECT_TRUE(form.table().field(QStringLiteral("LogoK")).isNull());
    EXPECT_EQ(ui.texts(), QStringList({QStringLiteral("Nie można wczytać grafiki z pliku: ") + text}));
}
