# Files of puzzle/exchange: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  exchange/CrosswordExchange.cpp exchange/CrosswordExchange.h
  exchange/ExchangeCrossword.cpp exchange/ExchangeCrossword.h
  exchange/ExchangeError.h
  exchange/ExchangeFiles.cpp exchange/ExchangeFiles.h
  exchange/IpuzFile.cpp exchange/IpuzFile.h
  exchange/PuzFile.cpp exchange/PuzFile.h
)
list(APPEND PUZZLE_UI_SOURCES
  exchange/ExchangeOutput.cpp exchange/ExchangeOutput.h
)
