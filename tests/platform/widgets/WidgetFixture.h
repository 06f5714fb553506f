#pragma once

#include "platform/data/DataFixture.h"
#include "platform/system/ScriptedInteraction.h"
#include "platform/widgets/ErrorHandling.h"

#include <QStringList>

namespace tvx::test {

/// A fresh database (the data layer's test schema), a scripted Interaction
/// and a recorder in place of the application's error reporter.
class WidgetFixture : public DataFixture {
protected:
    data::Engine engine() const override { return data::Engine::Sqlite; }

    void SetUp() override
    {
        DataFixture::SetUp();
        widgets::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }
    void TearDown() override
    {
        widgets::setErrorHandler({});
        DataFixture::TearDown();
    }

    /// The last three-button question shown.
    ScriptedInteraction::Shown lastQuestion() const
    {
        for (auto it = ui.shown().crbegin(); it != ui.shown().crend(); ++it)
            if (it->kind == ScriptedInteraction::Shown::Kind::Komunikat)
                return *it;
        return {};
    }
    int questionCount() const
    {
        int n = 0;
        for (const auto& s : ui.shown())
            n += s.kind == ScriptedInteraction::Shown::Kind::Komunikat;
        return n;
    }

    ScriptedInteraction ui;
    QStringList errors;
};

} // namespace tvx::test
