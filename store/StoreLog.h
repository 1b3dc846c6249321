#pragma once

#include <QLoggingCategory>

// The store's messages: "quibbet.store".
Q_DECLARE_LOGGING_CATEGORY(lcStore)
