/*
 * Decides by name alone, without opening the file, whether it can be a source.
 */
#include "source_rule.h"

bool IsSourceName(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot < 0) return false;
  for (const QChar separator : {u'\\', u'/', u':'}) {
    // In "a.txt/b" the last dot belongs to the folder.
    if (name.lastIndexOf(separator) > dot) return false;
  }
  const QStringView extension = QStringView(name).mid(dot);
  return extension == u".txt" || extension == u".TXT";
}

QString ProposedOutputName(const QString& source) {
  // "list.txt" gives "list.txt.html".
  return source + QStringLiteral(".html");
}
