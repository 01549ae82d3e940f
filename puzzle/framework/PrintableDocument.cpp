#include "framework/PrintableDocument.h"

PrintableDocument::PrintableDocument(QObject* parent) : CDocument(parent) {}

PrintableDocument::~PrintableDocument() = default;
