#include "RegisterDomainTexts.h"

#include "measure/kit/DomainVocabulary.h"

namespace tvx::registers {

namespace {

const measure::RegisterTexts& textsOf(const QString& code)
{
    return measure::vocabularyOf(code).registers;
}

} // namespace

QString reviewDomainText(const QString& code)
{
    return textsOf(code).review;
}

QString reviewPrintDomainText(const QString& code)
{
    return textsOf(code).reviewPrint;
}

QString orderRegisterDomainText(const QString& code)
{
    return textsOf(code).order;
}

QString sampleRegisterDomainText(const QString& code)
{
    return textsOf(code).sample;
}

QString dueDateDomainText(const QString& code)
{
    return textsOf(code).due;
}

} // namespace tvx::registers
