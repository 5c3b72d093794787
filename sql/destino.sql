/*
  Sample of the Veltara target database: the tables that the converter
  writes and reads, each with the columns it touches, and nothing more.
  Firebird 3, dialect 3. Run it on a newly created database whose default
  character set is WIN1252, for instance:
    isql-fb -q -i sql/destino.sql /path/to/new.FB

  Habits of this sample, as in the real system:
  - Text columns are VARCHAR, so values read back carry no padding blanks,
    and every one accepts empty text. Widths are those the converter cuts
    its values to, or a roomy width where a value is zero-filled but never cut.
  - Only key columns are NOT NULL. Date columns the converter may leave out
    of an insert are nullable and have no default.
  - Product and stock figures are DOUBLE PRECISION, money of customers and
    receivables NUMERIC(15,2), counted quantities NUMERIC(15,4).
*/

/* Reference tables, filled on the way by the lookups. */

CREATE TABLE UNIDADES (
  UNIDADE            VARCHAR(2)   NOT NULL,
  CONSTRAINT PK_UNIDADES PRIMARY KEY (UNIDADE)
);

/* City codes are five digits with leading zeros, the next one being the
   highest plus one. Found by name and state. */
CREATE TABLE CIDADES (
  CODCIDADE          VARCHAR(5)   NOT NULL,
  CIDADE             VARCHAR(40),
  ESTADO             VARCHAR(2),
  CONSTRAINT PK_CIDADES PRIMARY KEY (CODCIDADE)
);
CREATE INDEX IX_CIDADES_CIDADE_ESTADO ON CIDADES (CIDADE, ESTADO);

/* Grade codes are four digits with leading zeros and grow past 9999 to five
   digits, hence the room. Found by description. */
CREATE TABLE GRADE (
  CODGRADE           VARCHAR(6)   NOT NULL,
  DESCRICAO          VARCHAR(30),
  CONSTRAINT PK_GRADE PRIMARY KEY (CODGRADE)
);
CREATE INDEX IX_GRADE_DESCRICAO ON GRADE (DESCRICAO);

/* Grades offered for each product. */
CREATE TABLE PRODGRADE (
  CODGRADE           VARCHAR(6)   NOT NULL,
  CODPROD            VARCHAR(10)  NOT NULL,
  CONSTRAINT PK_PRODGRADE PRIMARY KEY (CODGRADE, CODPROD)
);

CREATE TABLE TIPODOC (
  TIPODOCTO          VARCHAR(2)   NOT NULL,
  DESCTIPO           VARCHAR(15),
  CONSTRAINT PK_TIPODOC PRIMARY KEY (TIPODOCTO)
);

/* Products. CODPROD is the running number of the conversion, REFERENCIA the
   old system's own product code, by which inventory counts find the product. */
CREATE TABLE PRODUTO (
  CODPROD                  VARCHAR(6)   NOT NULL,
  TIPOPROD                 VARCHAR(1),
  ATIVO                    VARCHAR(1),
  PRODBLOQUEADO            VARCHAR(1),
  CONTROLESERIE            VARCHAR(1),
  REFERENCIA               VARCHAR(20),
  REFFABRICANTE            VARCHAR(20),
  DESCRICAO                VARCHAR(50),
  DESCRICAO2               VARCHAR(50),
  DESCRICAO3               VARCHAR(50),
  FORNEC_ULT_ENT1          VARCHAR(10),
  CODGRUPO                 VARCHAR(3),
  CODSUBGRUPO              VARCHAR(10),
  PRINCIPALFORNEC          VARCHAR(10),
  EMBALAGEM                VARCHAR(15),
  CODFABRIC                VARCHAR(10),
  OBSERVACAO               VARCHAR(1000),
  CODLOCAL                 VARCHAR(8),
  CODCLASFIS               VARCHAR(10),
  ALIQICMSREG00            DOUBLE PRECISION,
  BASEICMSREG00            DOUBLE PRECISION,
  BASEICMSREG02            DOUBLE PRECISION,
  CODTRIBUT00              VARCHAR(10),
  CODTRIBUT01              VARCHAR(10),
  ALIQICMSPDV              DOUBLE PRECISION,
  SUBSTRIB                 VARCHAR(1),
  ALIQIPI                  DOUBLE PRECISION,
  ALIQISS                  DOUBLE PRECISION,
  PESO                     DOUBLE PRECISION,
  UNIDADEENT               VARCHAR(6),
  UNIDADESAIDA             VARCHAR(6),
  CODFAMILIA               VARCHAR(2),
  CODTIPOPRODUTO           VARCHAR(2),
  CODVOLUME                VARCHAR(3),
  TIPOENTREGA              VARCHAR(1),
  CODGENEROITEM            VARCHAR(4),
  PRECO                    DOUBLE PRECISION,
  DESCRICAOPRECO           VARCHAR(10),
  PRECO2                   DOUBLE PRECISION,
  DESCRICAOPRECO2          VARCHAR(10),
  PRECO3                   DOUBLE PRECISION,
  DESCRICAOPRECO3          VARCHAR(10),
  PRECO4                   DOUBLE PRECISION,
  DESCRICAOPRECO4          VARCHAR(10),
  PR_ULT_ENT1              DOUBLE PRECISION,
  LUCRO                    DOUBLE PRECISION,
  LUCRO2                   DOUBLE PRECISION,
  LUCRO3                   DOUBLE PRECISION,
  LUCRO4                   DOUBLE PRECISION,
  ESTMINIMO                DOUBLE PRECISION,
  ESTMAXIMO                DOUBLE PRECISION,
  COMISSAO                 DOUBLE PRECISION,
  PERC_IVA                 DOUBLE PRECISION,
  FATORCONVERSAO           DOUBLE PRECISION,
  MULTDIVIDE               VARCHAR(1),
  VALORIPI                 DOUBLE PRECISION,
  PRECOPROMO               DOUBLE PRECISION,
  DT_CADASTRO              DATE,
  DATA_ULT_ENT1            DATE,
  DATA_ULT_REAJUSTE        DATE,
  FRACIONADO               VARCHAR(1),
  CAMPOLIVRE1              VARCHAR(20),
  CAMPOLIVRE2              VARCHAR(20),
  CAMPOLIVRE3              VARCHAR(50),
  CAMPOLIVRE4              VARCHAR(50),
  MENSAGEM00               VARCHAR(200),
  ALIQICMSREG01            DOUBLE PRECISION,
  BASEICMSREG01            DOUBLE PRECISION,
  MENSAGEM01               VARCHAR(200),
  ALIQICMSREG02            DOUBLE PRECISION,
  CODTRIBUT02              VARCHAR(10),
  MENSAGEM02               VARCHAR(200),
  ALIQICMSREG03            DOUBLE PRECISION,
  BASEICMSREG03            DOUBLE PRECISION,
  CODTRIBUT03              VARCHAR(10),
  MENSAGEM03               VARCHAR(200),
  ALIQICMSDIVERSOS         DOUBLE PRECISION,
  BASEICMSDIVERSOS         DOUBLE PRECISION,
  CODTRIBUTDIVERSOS        VARCHAR(10),
  MENSAGEMDIVERSOS         VARCHAR(200),
  LUCROSUBSTRIB            DOUBLE PRECISION,
  SUBSTRIBSAIDA            VARCHAR(1),
  PERCBASESUBSTRIBSAIDA    DOUBLE PRECISION,
  PERCICMSSUBSTRIBSAIDA    DOUBLE PRECISION,
  SUBSTRIBSAIDAR1          VARCHAR(1),
  PERCBASESUBSTRIBSAIDAR1  DOUBLE PRECISION,
  PERCICMSSUBSTRIBSAIDAR1  DOUBLE PRECISION,
  SUBSTRIBSAIDAR2          VARCHAR(1),
  PERCBASESUBSTRIBSAIDAR2  DOUBLE PRECISION,
  PERCICMSSUBSTRIBSAIDAR2  DOUBLE PRECISION,
  SUBSTRIBSAIDAR3          VARCHAR(1),
  PERCBASESUBSTRIBSAIDAR3  DOUBLE PRECISION,
  PERCICMSSUBSTRIBSAIDAR3  DOUBLE PRECISION,
  SUBSTRIBSAIDAR4          VARCHAR(1),
  PERCBASESUBSTRIBSAIDAR4  DOUBLE PRECISION,
  CONTROLELOTE             VARCHAR(1),
  PERCICMSSUBSTRIBSAIDAR4  DOUBLE PRECISION,
  GRADE                    INTEGER,
  CONSTRAINT PK_PRODUTO PRIMARY KEY (CODPROD)
);
CREATE INDEX IX_PRODUTO_REFERENCIA ON PRODUTO (REFERENCIA);

/* Stock and cost of each product, per company and grade. */
CREATE TABLE COMPPROD (
  CODPROD                  VARCHAR(10)  NOT NULL,
  CODEMPRESA               VARCHAR(2)   NOT NULL,
  CODGRADE                 VARCHAR(6)   NOT NULL,
  ESTOQUE                  DOUBLE PRECISION,
  ESTOQUEDISPONIVEL        DOUBLE PRECISION,
  ESTMINIMO                DOUBLE PRECISION,
  ESTMAXIMO                DOUBLE PRECISION,
  PRECOMEDIO               DOUBLE PRECISION,
  PRECOCUSTO               DOUBLE PRECISION,
  PRECONF                  DOUBLE PRECISION,
  CONSTRAINT PK_COMPPROD PRIMARY KEY (CODPROD, CODEMPRESA, CODGRADE)
);

/* Customers, with the main, delivery (ENT) and billing (COB) addresses.
   The four dates are written as day.month.year text or left out. */
CREATE TABLE CLIENTE (
  CODCLIENTE               VARCHAR(8)   NOT NULL,
  NOME                     VARCHAR(60),
  NOMEFANTASIA             VARCHAR(50),
  ENDERECO                 VARCHAR(60),
  BAIRRO                   VARCHAR(30),
  CODCIDADE                VARCHAR(5),
  ESTADO                   VARCHAR(2),
  CEP                      VARCHAR(8),
  CGCCPF                   VARCHAR(18),
  INSCEST                  VARCHAR(15),
  PESSOA_FJ                VARCHAR(1),
  FONE                     VARCHAR(15),
  FAX                      VARCHAR(15),
  PREFIXCELULAR            VARCHAR(4),
  CELULAR                  VARCHAR(20),
  CAMPOLIVRE1              VARCHAR(20),
  CAMPOLIVRE2              VARCHAR(20),
  CAMPOLIVRE3              VARCHAR(60),
  CAMPOLIVRE4              VARCHAR(60),
  CAMPOLIVRE5              VARCHAR(40),
  CAMPOLIVRE6              VARCHAR(40),
  CAMPOLIVRE7              VARCHAR(40),
  CAMPOLIVRE8              VARCHAR(40),
  CAMPOLIVRE9              VARCHAR(40),
  CAMPOLIVRE10             VARCHAR(40),
  OBSERVACAO               VARCHAR(100),
  EMAIL                    VARCHAR(60),
  HOMEPAGE                 VARCHAR(30),
  ENDERECOCOB              VARCHAR(60),
  BAIRROCOB                VARCHAR(30),
  CEPCOB                   VARCHAR(8),
  CODCIDADECOB             VARCHAR(5),
  ESTADOCOB                VARCHAR(2),
  ENDERECOENT              VARCHAR(60),
  BAIRROENT                VARCHAR(30),
  CEPENT                   VARCHAR(8),
  CODCIDADEENT             VARCHAR(5),
  ESTADOENT                VARCHAR(2),
  CODFORNEC                VARCHAR(10),
  CONTATO                  VARCHAR(30),
  CODSEGMENTO              VARCHAR(3),
  CODCLASCLI               VARCHAR(3),
  CODVENDEND1              VARCHAR(6),
  LIMITECREDITO            NUMERIC(15,2),
  NOMESOCIO                VARCHAR(60),
  DT_NASCIMENTO            DATE,
  DT_ULTVENDA              DATE,
  DT_CADASTRO              DATE,
  DT_VALCAD                DATE,
  ATIVO                    VARCHAR(1),
  CLIBLOQUEADO             VARCHAR(1),
  TIPOCLIENTE              VARCHAR(1),
  MALADIRETAELETR          VARCHAR(1),
  PROTESTARCLIENTE         VARCHAR(1),
  CONSTRAINT PK_CLIENTE PRIMARY KEY (CODCLIENTE)
);

/* Suppliers. The code is zero-filled to six characters but never cut, and the
   e-mail address is kept whole, hence their roomy widths. */
CREATE TABLE FORNECE (
  CODFORNEC                VARCHAR(10)  NOT NULL,
  NOME                     VARCHAR(50),
  NOMEFANTASIA             VARCHAR(40),
  CONTATO                  VARCHAR(30),
  ENDERECO                 VARCHAR(50),
  BAIRRO                   VARCHAR(30),
  CEP                      VARCHAR(8),
  CODCIDADE                VARCHAR(5),
  NUMERO                   VARCHAR(10),
  COMPLEMENTO              VARCHAR(60),
  ESTADO                   VARCHAR(2),
  INSCMUNICIPAL            VARCHAR(15),
  PESSOA_FJ                VARCHAR(1),
  CGCCPF                   VARCHAR(14),
  INSCEST                  VARCHAR(15),
  OBSERVACAO               VARCHAR(100),
  FONE                     VARCHAR(15),
  FAX                      VARCHAR(15),
  CELULAR                  VARCHAR(15),
  EMAIL                    VARCHAR(255),
  HOMEPAGE                 VARCHAR(30),
  CAMPOLIVRE1              VARCHAR(20),
  CAMPOLIVRE2              VARCHAR(20),
  CODCLIENTE               VARCHAR(8),
  ATIVO                    VARCHAR(1),
  TIPOFORNECE              VARCHAR(1),
  CONTACX                  VARCHAR(20),
  CTCTBRED                 VARCHAR(10),
  CODMUNICIPIO             VARCHAR(7),
  CONSTRAINT PK_FORNECE PRIMARY KEY (CODFORNEC)
);

/* Receivable documents. No key: importing the same export twice adds its
   documents again, and the table must take them. The two dates are written
   as day.month.year text or left out. */
CREATE TABLE DOCUREC (
  CODEMPRESA               VARCHAR(2),
  CODCLIENTE               VARCHAR(8),
  CODDOCTO                 VARCHAR(15),
  TIPODOCTO                VARCHAR(2),
  SITUACAO                 VARCHAR(1),
  CODBANCO                 VARCHAR(4),
  NUMDOCORIG               VARCHAR(12),
  DT_EMISSAO               DATE,
  DT_VENCIMENTO            DATE,
  CODMOEDA                 VARCHAR(2),
  CODCART                  VARCHAR(3),
  OBSERVACAO               VARCHAR(60),
  VALORVENDA               NUMERIC(15,2),
  VALORDOCTO               NUMERIC(15,2),
  VALORPAGO                NUMERIC(15,2)
);

/* Inventory counts. No key: every row of one import carries the same
   document number, a count whose product is not found has an empty CODPROD,
   and one export may count the same product and grade twice. */
CREATE TABLE INVENTA (
  CODEMPRESA               VARCHAR(2),
  CODPROD                  VARCHAR(10),
  DOCUMENTO                VARCHAR(10),
  CODGRADE                 VARCHAR(6),
  QUANTIDADE               NUMERIC(15,4),
  PROCESSADO               VARCHAR(1),
  DATAINV                  DATE
);

COMMIT;
